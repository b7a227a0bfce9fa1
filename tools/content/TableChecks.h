#pragma once

#include "MasterTables.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zorvan::content {

/// What the table checks can see of the built content.
struct BuiltContent {
    /// Package names as the game asks for them, lower-cased.
    std::set<std::string> packages;
    /// The entries of each package by its name, both lower-cased.
    std::map<std::string, std::set<std::string>> entries;
    /// The folder of the sound files ("Sound" of the output).
    std::filesystem::path soundFolder;
    /// The ids of the message senders who are not ships, as the scenes list them.
    std::set<int64_t> specialCharacters;
};

/// The `id` of every special character that the scene templates in `scenes` list.
std::set<int64_t> ReadSpecialCharacters(const std::filesystem::path& scenes);

/// Checks the master rows against each other and against the built content, since the game passes over most
/// gaps without a word:
/// - every id that a row refers to names a row of the table it refers to (0 is none), composite ids included
///   (a ship's growth curve up to its highest level, the ten levels of each equipment rarity);
/// - every asset package that a row implies exists: a ship's pictures, icons and models, item, equipment, skill
///   and package icons, maps, harbors, scenarios, banners, battle backgrounds; and every battle asset that a row
///   names (a skill, an enemy's behaviour or add-on) is an entry of its folder's battle data package;
/// - every sound file that the sound catalogue downloads, or that a row plays, exists.
/// A failure is an error at the row's file and line. A kind of package that the content has none of at all
/// (a whole art form not made yet) is one warning instead, naming how many rows wait for it.
void CheckTables(const MasterTables& tables, const BuiltContent& content, std::vector<Diagnostic>& errors,
                 std::vector<Diagnostic>& warnings);

} // namespace zorvan::content

#pragma once

#include "ContentPackages.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace zorvan::content {

/// An animator graph by the name templates give it: its text and the file it came from, as messages name it.
struct GraphFile {
    std::string shown;
    std::string text;
};

/// The animator graphs of the built packages, by the names that templates give them.
std::map<std::string, GraphFile> BuiltGraphs(const std::vector<BuiltPackage>& packages,
                                             const std::filesystem::path& bundleFolder,
                                             std::vector<Diagnostic>& errors);

/// Checks that the battle is held for each cut-in exactly as long as the cut-in plays. A hold is a length in
/// `battleFolder`/Battle/Timing (SkillCutIn.xml, WarningCutIn.xml, BrokenCutIn.xml); the cut-in plays the second
/// clip of the animator graph of the templates in `scenesFolder` that make it ("Battle/Core/CommonCutIn_{type}"
/// for a skill, "Battle/Core/WarningCutIn", "Battle/Core/BrokenCutIn"). A length that differs names the hold's
/// file and the graph's; a hold with no cut-in, and a cut-in that holds nothing, are errors too.
void CheckCutInHolds(const std::filesystem::path& battleFolder, const std::string& shownBattle,
                     const std::filesystem::path& scenesFolder, const std::string& shownScenes,
                     const std::map<std::string, GraphFile>& graphs, std::vector<Diagnostic>& errors);

} // namespace zorvan::content

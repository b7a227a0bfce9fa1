#pragma once

#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zorvan::content {

/// Checks every chapter of the story (`storyFolder`/*.txt): each row must be a command the story player knows
/// with cells that read, each jump and choice must lead to a label of its chapter, each picture must be one of
/// `packages` (lower-cased names), each music a cue sheet of the recipes in `soundFolder` and each sound a cue of
/// its "StorySE" sheet. A fault names the chapter's file and line.
void CheckScenarios(const std::filesystem::path& storyFolder, const std::string& shownStory,
                    const std::set<std::string>& packages, const std::filesystem::path& soundFolder,
                    std::vector<Diagnostic>& errors);

} // namespace zorvan::content

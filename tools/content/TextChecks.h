#pragma once

#include "engine/scene/BuildContext.h"
#include "engine/text/FontSet.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// The smallest text on the 1920-wide canvas, in canvas units: no label is set smaller or shrinks below it.
constexpr float SmallestFontSize = 24;

/// Checks that `fonts` draw every character the game shows from the source folder: the tables' CSV files, the web
/// pages and every XML file (templates, the UI text table, tips, lines, data assets), comments left out. The art
/// folder and the sound and clip recipes are left to their tools. An error names the file, the line and the
/// character.
void CheckTextGlyphs(const std::filesystem::path& source, const std::string& shownName, const FontSet& fonts,
                     const std::vector<std::filesystem::path>& skipped, std::vector<Diagnostic>& errors);

/// Checks the labels of the templates under the source folder (XML files whose root is `Templates`): none has a
/// font size under `SmallestFontSize`, and none that shrinks to fit goes below it (without `minFontSize` it goes
/// to half its size). A label's size is what its style, its template and the overrides of an include make of it.
/// An error names the file and line of the label.
void CheckLabelSizes(const std::filesystem::path& source, const std::string& shownName,
                     const std::vector<std::filesystem::path>& skipped, std::vector<Diagnostic>& errors);

} // namespace zorvan::content

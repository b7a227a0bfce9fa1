#pragma once

#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// Checks the motion timings under `battleFolder`/Battle/Motion against the figures the art made in `artFolder`:
/// each file is named after a figure's ship id and lists every animation of that figure with its length and the
/// time of its first event, as the figure has them. Errors name the file.
void CheckMotionTimings(const std::filesystem::path& battleFolder, const std::string& shownFolder,
                        const std::filesystem::path& artFolder, std::vector<Diagnostic>& errors);

} // namespace zorvan::content

#pragma once

#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <vector>

namespace zorvan {

/// Reads the cut-ins' animator graphs from the content's sources (`source`/content/anim/Battle) onto the graph shelf,
/// by the names the game gives them from their package: "Battle/CutIn" and "Battle/CutIn/{name}". For the tools and
/// tests that show cut-ins without the built packages.
void LoadCutInGraphs(const std::filesystem::path& source, std::vector<Diagnostic>& errors);

} // namespace zorvan

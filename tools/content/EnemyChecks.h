#pragma once

#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// Reads the enemies' AI assets, add-ons and skills under `battleFolder`/Battle as the battle does, and runs their
/// authoring checks: what the machines' actions report of their settings, timeline moves whose box is empty, and
/// boss skills that could never strike or launch. Errors name the file.
void CheckEnemyAssets(const std::filesystem::path& battleFolder, const std::string& shownFolder,
                      std::vector<Diagnostic>& errors);

} // namespace zorvan::content

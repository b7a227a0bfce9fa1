#pragma once

#include "MasterTables.h"
#include "engine/scene/BuildContext.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zorvan::content {

/// Reads every skill asset under `battleFolder`/Battle/Skill as the battle does and runs the authoring checks of
/// its class: the description formats with its parameters, and every rule of a general passive skill passes the
/// rule checks. With the tables, every `ShipSkill.BattleSkillId` needs its asset. Errors name the file.
void CheckSkillAssets(const std::filesystem::path& battleFolder, const std::string& shownFolder,
                      const MasterTables* tables, std::vector<Diagnostic>& errors);

/// Reads the skill view templates of the scenes under `scenesFolder` and runs the authoring checks of their view
/// components: a view that restyles shots listens to shots or attacks. Errors name the file and line.
void CheckSkillVisuals(const std::filesystem::path& scenesFolder, const std::string& shownFolder,
                       std::vector<Diagnostic>& errors);

} // namespace zorvan::content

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

} // namespace zorvan::content

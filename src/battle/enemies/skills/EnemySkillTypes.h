#pragma once

namespace zorvan {

/// Registers the enemies' skills for data assets by their names, with the players' skills before them. Once per
/// process.
void RegisterEnemySkillTypes();

} // namespace zorvan

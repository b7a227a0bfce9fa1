#pragma once

namespace zorvan {

/// Registers the battle's data classes for data assets by their names: the battle input, the scenario, motion
/// timings and the skill parameters. Once per process; later calls do nothing.
void RegisterBattleTypes();

} // namespace zorvan

#pragma once

namespace zorvan {

/// Registers the enemies' AI asset and every action its machines may name, with the skill classes they build on.
/// Once per process; later calls do nothing.
void RegisterEnemyAiTypes();

} // namespace zorvan

#pragma once

namespace zorvan {

/// Registers the boss add-ons, their records and skills, with the enemies' AI types they build on. Once per
/// process; later calls do nothing.
void RegisterBossTypes();

} // namespace zorvan

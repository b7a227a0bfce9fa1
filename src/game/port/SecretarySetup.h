#pragma once

#include "core/Task.h"

#include <cstdint>

namespace zorvan {

/// What the start-up road hands the home port once the player is logged in and the base UI layer stands: the
/// secretary ship of the start-up data, the show girls' picks and the resource bar's counters.
Task<void> SetUpSecretary(int32_t hisyokoShipId);

} // namespace zorvan

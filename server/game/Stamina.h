#pragma once

#include <cstdint>
#include <string_view>

namespace zorvan {

class Database;
struct MasterSnapshot;

/// AP (item 1401) and SP (item 1301): one point comes back every 240 s while the amount is below the maximum of
/// the player's level, counted from the time of the last update. The server keeps the same count as the client,
/// so that the "ap"/"aptime" and "sp"/"sptime" headers agree with what the client shows.
namespace Stamina {

constexpr int32_t ApId = 1401;
constexpr int32_t SpId = 1301;
constexpr int64_t RecoveryInterval = 240;
/// The ceiling above the natural maximum that items may lift AP and SP to.
constexpr int32_t Ceiling = 100000;

struct Counter {
    int32_t amount = 0;
    int64_t time = 0;
};

bool IsStamina(int32_t itemId);

/// The maximum of AP or SP at `level`; 0 when the master data has no row for the level.
int32_t Maximum(const MasterSnapshot& master, int32_t level, int32_t itemId);

/// The counter as of `now`, with the points recovered since its update time added; `store` writes that back.
Counter Read(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int64_t now,
             bool store);

/// Sets the amount after a gain or a cost, moving the update time as the client does: AP restarts its interval
/// when it falls from the maximum or above to below it, SP whenever it falls or falls from the maximum.
void Set(Database& db, const MasterSnapshot& master, std::string_view player, int32_t itemId, int32_t amount,
         int64_t now);

} // namespace Stamina

} // namespace zorvan

#pragma once

#include "protocol/common/common.pb.h"
#include "server/content/MasterSnapshot.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;

/// The missions of a player: what each counts, which are open, and their rewards. Progress is read from the
/// player's state whenever it is asked for; the battles are also kept per game day, so that a daily or weekly
/// mission counts only those of its own day or week. A main, sub or limited mission is claimed once, a daily one
/// once a game day and a weekly one once a game week (from Monday).
namespace Quests {

/// What a mission counts.
enum Condition : int32_t {
    Battles = 1,  ///< battles fought
    Stages = 2,   ///< points of the lane maps passed
    Ships = 3,    ///< ships owned
    Level = 4,    ///< the player's level
    ItemHeld = 5, ///< the amount held of item `Param1`
    LoggedIn = 6, ///< 1 once the player has logged in on the day
};

/// Counts one battle fought at `now` into its game day.
void CountBattle(Database& db, std::string_view player, int64_t now);

/// The progress of every mission that is open now (in its period and not claimed in its current round), by id.
std::map<int32_t, int32_t> Progress(Database& db, const MasterSnapshot& master, std::string_view player, int64_t now);

/// Claims one open, complete mission: records the claim and gives its rewards, appending what they granted to
/// `granted`. A mission that is not open or not complete is refused with `Quest_Complete_error`.
void Claim(Database& db, const MasterSnapshot& master, std::string_view player, const MasterSnapshot::Quest& quest,
           int32_t progress, int64_t now, std::vector<proto::ItemEntity>& granted);

} // namespace Quests

} // namespace zorvan

#pragma once

#include "protocol/battle/battle.pb.h"
#include "server/content/BattleData.h"
#include "server/content/MasterSnapshot.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace zorvan {

/// What the record of a battle at one stage can say, as far as the stage's scenario and its enemies tell.
///
/// The record holds outcomes only, so the server cannot play the battle again; it can tell a record that no battle
/// of the stage could have come to. The bounds follow from the battle's rules:
///
/// - A win needs the enemies the stage's win rule names: the boss, or every enemy of the scenario. The first enemy
///   comes at its start time, and each later one at least a second after the one before it (or at the same time,
///   when the scenario says so), since an empty field only brings the next one on to a second of its time.
/// - No battle lasts past the time limit, which ends it.
/// - The enemies that can be sunk are the scenario's and those they bring: summons, boss parts and second bodies.
///   Some summons have no limit, and neither have their types.
/// - Damage dealt counts what left the enemies' hit points, which hold their rows' hit points times the factors;
///   the enemies' own healing and the summons without a limit come on top, so the bound is twice all that.
struct StageBounds {
    int32_t earliestWin = 0; ///< battle seconds before which no win can come
    int32_t timeLimit = 0;   ///< 0 for none
    bool winAtTimeLimit = false;
    std::set<int32_t> bossTypes;          ///< the ship types of the boss in any of its bodies; empty: no boss
    std::map<int32_t, int64_t> mostSunk;  ///< per ship type, how many enemies of it the stage can bring
    std::map<int32_t, int64_t> leastSunk; ///< per ship type, how many a win without a boss must have sunk
    int64_t enemyHp = 0;                  ///< the hit points of every enemy the stage brings within a limit
    int64_t openEndedHp = 0;              ///< the most of one enemy that comes without a limit

    /// `mostSunk` of a type that comes without a limit.
    static constexpr int64_t NoLimit = INT64_MAX;
};

namespace RecordChecks {

/// The bounds of a battle at a stage with this scenario.
StageBounds Bounds(const StageScenario& scenario, const MasterSnapshot& master, const BattleData& data);

/// Why `detail` cannot be the record of a battle of the fleet `members` (the ship ids by slot that sailed in it, -1
/// the support ship, 0 none) at a stage with `bounds`; none when it can be. The record names exactly those ships.
/// Without bounds (a stage whose scenario the content lacks) only what holds for every stage is checked: the outcome,
/// the ships and the ranges of the values.
std::optional<std::string> Refusal(const proto::BattleDetail& detail, const std::array<int32_t, 8>& members,
                                   const std::optional<StageBounds>& bounds);

/// The record in a line, for the log: the outcome, the length, the base, the fleet, the damage and the sunk.
std::string Describe(const proto::BattleDetail& detail);

} // namespace RecordChecks

} // namespace zorvan

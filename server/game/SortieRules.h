#pragma once

#include "protocol/common/common.pb.h"
#include "server/content/MasterSnapshot.h"

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

namespace zorvan {

/// The numbers of a sortie that the server decides and the client only shows: a stage's scouting and air values,
/// the sortie conditions, the grade of a won battle, experience and drops. The master data gives no formulas, so
/// these are kept simple:
///
/// - Scouting: an enemy fleet scouts 20 + 8 x the stage level. The scouting level is twice the fleet's scouting
///   over that, held to 0 to 5; each level adds 4 % to hit and 10 % to the surprise chance.
/// - Air: an enemy fleet's air power is 10 x the stage level, lowered by a twentieth of the fleet's anti-air. The
///   air supremacy is the fleet's share of both air powers in percent (50 when neither has any).
/// - Grade of a win: S with no ship sunk and the home base at 80 or more; A with at most a third of the ships sunk
///   and the base at 40 or more; else B.
/// - Experience of a win: the stage's ship and player experience times 1.5 for S, 1.2 for A, 1 for B; the
///   flagship gets half as much again, a sunk ship half. A win also raises the affection of every surviving ship
///   by 1, up to 100. A lost or abandoned battle gives nothing.
/// - Drops of a win: every row of the stage's drop groups is drawn on its own with its chance in thousandths for
///   the grade; of ships only the first drawn drops. The stage's coins come on top.
namespace SortieRules {

/// How long a sortie lasts after its start.
constexpr int64_t SortieSeconds = 48 * 3600;
/// Revives per sortie on a lane without a limit.
constexpr int32_t UnlimitedRevives = 99;
/// A ship below this share of its hit points (in millionths) may be revived.
constexpr int32_t ReviveBelowHp = 200000;
constexpr int32_t FullHp = 1000000;
/// The item a revive spends, and the one a ship drop turns into when the ship is owned already.
constexpr int32_t ReviveItem = 1601;
constexpr int32_t DuplicateShipItem = 4201;
constexpr int32_t CoinItem = 1201;

enum Grade : int32_t { NoGrade = 0, S = 1, A = 2, B = 3 };

/// The values of one battle stage for a fleet with these totals; `seed` decides the surprise attack.
proto::StageInfo StageValues(const MasterSnapshot::Point& point, int32_t scouting, int32_t antiAir,
                             int32_t airSupremacy, uint64_t seed);

/// Whether the lane is open at `now`: in its period and, for a weekday lane, on one of its days in Japan time.
bool LaneOpen(const MasterSnapshot::Lane& lane, int64_t now);
/// The weekday in Japan time, 1 Monday to 7 Sunday.
int32_t Weekday(int64_t now);

/// One member of a fleet as the conditions see it.
struct Member {
    int32_t slot = 0; ///< 1 to 8
    int32_t shipType = 0;
    int32_t level = 0;
};

/// Whether the fleet meets every rule of a condition group. A rule picks the members (position 0 every slot, 1
/// the starting members 1 to 5, 2 the reserves 6 to 8), filters them (filter 0 none, 1 of ship type `filterValue`)
/// and compares a figure of them (limit 1 their count, 2 their highest level, 0 no limit) with `limitValue` by
/// the operator (0 at least, 1 at most, 2 exactly).
bool MeetsConditions(const MasterSnapshot& master, int32_t group, const std::vector<Member>& fleet);

Grade GradeOf(int32_t homeHp, int32_t ships, int32_t sunk);

/// Experience for a ship of the fleet in a won battle.
int32_t ShipExp(const MasterSnapshot::Point& point, Grade grade, bool flagship, bool sunk);
int32_t PlayerExp(const MasterSnapshot::Point& point, Grade grade);

/// Adds experience by the level table (level to its first experience): the highest level the new total has
/// reached, the total held at `topExp`, the end of the top level.
void AddExp(const std::map<int32_t, int32_t>& levelStarts, int32_t topExp, int32_t& level, int32_t& exp, int32_t gain);

/// One drawn drop.
struct Drop {
    int32_t kind = 0;
    int32_t id = 0;
    int32_t num = 0;
};
std::vector<Drop> DrawDrops(const MasterSnapshot& master, const MasterSnapshot::Point& point, Grade grade,
                            std::mt19937_64& random);

} // namespace SortieRules

} // namespace zorvan

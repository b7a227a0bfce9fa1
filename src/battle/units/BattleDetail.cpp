/*
 * Packs the battle's outcome and statistics into the result message, with one entry per cached
 * player ship in each ship map and one per kind of kill.
 */
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "protocol/OrderedEntries.h"

#include <algorithm>

namespace zorvan {

proto::BattleDetail GameManagerInstance::GenerateDetail(int stageId) const {
    proto::BattleDetail detail;
    detail.set_stageid(stageId);
    detail.set_isclear(GameResult == zorvan::GameResult::Win);
    detail.set_isretreat(GameResult == zorvan::GameResult::Quit);
    detail.set_time(FinishTime.ToInt());
    detail.set_homehp(PlayerBaseHp.Value());
    auto value = [](const std::map<int, FixedPoint>& table, int id) {
        auto found = table.find(id);
        // A ship missing from a table reports zero, so it still gets its entry.
        return found == table.end() ? FixedPoint::Zero : found->second;
    };
    for (const PlayerLogic* ship : PlayerCache) {
        // The friend's ship is reported under -1 instead of its ship id; the statistics themselves
        // are looked up by UnitId.
        int key = IsFriend(ship) ? -1 : ship->Status->ShipId;
        int id = ship->UnitId;
        // Hit points go out in millionths, rounded up so that a sliver of health does not read as
        // sunk: half health gives 500000.
        int hp = (ship->Status->HpRatio() * FixedPoint(1000000)).CeilToInt();
        SetEntry(*detail.mutable_shiphpmap(), key, std::clamp(hp, 0, 1000000));
        SetEntry(*detail.mutable_shipdamage(), key, value(Stats.DamageDoneDict, id).ToInt());
        SetEntry(*detail.mutable_shipheal(), key, value(Stats.HealDoneDict, id).CeilToInt());
        SetEntry(*detail.mutable_shipdamagetaken(), key, value(Stats.DamageTakenDict, id).ToInt());
        auto casts = Stats.SkillUsed.find(id);
        SetEntry(*detail.mutable_shipskillmap(), key, casts == Stats.SkillUsed.end() ? 0 : casts->second);
    }
    // The kinds in the order of each one's first kill.
    for (const auto& [type, count] : Stats.KillDict) {
        SetEntry(*detail.mutable_shipkilled(), static_cast<int32_t>(type), count);
    }
    return detail;
}

} // namespace zorvan

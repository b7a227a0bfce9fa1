/*
 * Pairs each ship status of the reply with the level and experience its owned record still holds,
 * giving the result both sides of the change.
 */
#include "data/state/map/BattleWorkData.h"

#include "data/model/ShipData.h"

namespace zorvan {

BattleWorkData::BattleResult::BattleResult(const proto::BattleFinishedResp& resp, const ShipWorkData& ships)
    : items(resp.items().begin(), resp.items().end()), playerExp(resp.playerexp()), playerLv(resp.playerlv()),
      battleEvaluation(static_cast<eEvaluation>(resp.battleevaluation())) {
    for (const proto::ShipStatus& status : resp.mapinfo().status()) {
        GameDefine::ExpInfo info;
        // A ship without an owned record still gets an entry, with its id and earlier values left
        // at the `ExpInfo` defaults.
        if (auto ship = ships.GetShipData(status.shipid())) {
            info.shipId = ship->shipId;
            info.previousLevel = ship->level;
            info.previousExp = ship->exp;
        }
        info.currentLevel = status.lv();
        info.currentExp = status.exp();
        expInfos.push_back(info);
    }
}

} // namespace zorvan

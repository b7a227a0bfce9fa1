/*
 * Builds the state of one map, either bare from its id or in full from a server reply, and joins
 * it with the master rows of the map, its points and its harbor. Building from a reply also
 * updates the player's ships: experience, level, love index and HP are written into the shared
 * owned records. Both ways end in `LoadMasterData`, which opens the start points if no stage is
 * unlocked by then.
 */
#include "data/state/map/MapInfo.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/map/MapMasterData.h"

namespace zorvan {

MapInfo::MapInfo(int32_t mapId) : mapId(mapId) {
    LoadMasterData();
}

MapInfo::MapInfo(const proto::MapInfoResp& resp, const ShipWorkData& ships)
    : mapId(resp.mapid()), currentStage(resp.currentstage()) {
    for (const proto::ShipStatus& status : resp.status()) {
        // For a ship listed twice the first status counts; the later one must not overwrite the
        // record.
        if (battleShipStatusDic.contains(status.shipid())) {
            continue;
        }
        auto ship = ships.GetShipData(status.shipid());
        if (!ship) {
            Log::Warning("[MapInfo] Map {} lists Ship[{}], which the player does not own; left out", mapId,
                         status.shipid());
            continue;
        }
        ship->exp = status.exp();
        ship->level = status.lv();
        ship->loveIndex = status.loveindex();
        // The status gives HP as a share of the maximum in units of 1 / `HP_SCALE`: half of
        // `HP_SCALE` with a maximum of 300 makes 150. Multiplying before dividing keeps the share
        // from being cut off.
        int64_t maxHp = ShipWorkDataExtension::Sum(ship->GetAttr(UnitAttr::MaxHp));
        ship->hp = static_cast<int32_t>(maxHp * status.hp() / Ship::HP_SCALE);
        battleShipStatusDic.try_emplace(status.shipid(), ship);
    }
    unlockedStageIds.assign(resp.unlockedstageids().begin(), resp.unlockedstageids().end());
    passedStageIds.assign(resp.passedstageids().begin(), resp.passedstageids().end());
    for (int i = 0; i < resp.shipdeck_size(); ++i) {
        members.insert_or_assign(i + 1, resp.shipdeck(i));
    }
    // Ship id 0 means no support ship, and the pointer then stays null. The equipment is collected
    // first because the ship's record is built with it.
    if (resp.has_friendstatus() && resp.friendstatus().shipid() != 0) {
        for (const proto::EquipmentStatus& piece : resp.friendequipments()) {
            supportEquipments.insert_or_assign(piece.uuid(), std::make_shared<EquipmentWorkData::EquipmentData>(piece));
        }
        supportShipStatus = std::make_shared<ShipWorkData::ShipData>(resp.friendstatus(), supportEquipments);
    }
    isClear = resp.isclear();
    supportId = resp.supportpid();
    supportName = resp.supportname();
    reviveLeftTimes = resp.revivetimeleft();
    for (const auto& [stageId, info] : resp.stageinfos()) {
        stageInfos.insert_or_assign(stageId, StageInfo{info.radarlv(), info.hitincrease(), info.buffbonus(),
                                                       info.buffbonuschance(), info.airsupremacy()});
    }
    // 0 stands for no time limit, used when the reply has no start time.
    limitedTime = resp.starttime() != 0 ? resp.starttime() + SortieSeconds : 0;
    // Has to follow the assignment of `unlockedStageIds`, which would otherwise replace the start
    // points filled in here with the reply's empty list.
    LoadMasterData();
}

void MapInfo::LoadMasterData() {
    auto& master = MasterDataManager::instance();
    masterData = master.masterMapData.Get(mapId);
    pointMasterDataList = MapMasterData::GetPoints(mapId);
    if (unlockedStageIds.empty()) {
        for (const auto& point : pointMasterDataList) {
            if (point->PointType == Point::ePointType::Start) {
                unlockedStageIds.push_back(point->Id);
            }
        }
    }
    if (masterData) {
        if (auto harbor = master.masterHarborData.Get(masterData->HarborId)) {
            harborType = harbor->Type;
        }
    }
}

int32_t MapInfo::GetProgress() const {
    if (pointMasterDataList.empty()) {
        Log::Error("No Point MasterData");
        return 0;
    }
    // 3 passed points of 8 give 300 / 8 = 37. The check above also keeps the division from having
    // a zero divisor.
    return static_cast<int32_t>(passedStageIds.size() * 100 / pointMasterDataList.size());
}

bool MapInfo::IsHardMode() const {
    return masterData && (masterData->Type == eHarborType::Hard || masterData->Type == eHarborType::EventHard);
}

void MapInfo::Clear() {
    currentStage = 0;
    // Drops only this map's references; the ships' records keep the values written from the last
    // reply.
    battleShipStatusDic.clear();
    members.clear();
    supportShipStatus = nullptr;
    supportEquipments.clear();
    supportId.clear();
    supportName.clear();
    limitedTime = 0;
}

} // namespace zorvan

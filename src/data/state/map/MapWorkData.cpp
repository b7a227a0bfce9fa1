/*
 * Builds and updates the table of unlocked maps and decides which of them is shown.
 * ParseAllMapInfo fills the table from the login's list; a later state either replaces one entry
 * and is shown at once, or waits in nextMapInfo until SetNextToCurrent adopts it. UnlockNewMap
 * compares the waiting state with the shown one, so it has to run before SetNextToCurrent, which
 * empties nextMapInfo.
 */
#include "data/state/map/MapWorkData.h"

#include "core/Log.h"
#include "data/master/MasterDataManager.h"
#include "data/state/TempDataManager.h"
#include "data/state/fleet/ExpeditionWorkData.h"
#include "data/state/map/MapMasterData.h"
#include "data/state/map/MapTempData.h"

#include <algorithm>
#include <unordered_set>

namespace zorvan {

std::shared_ptr<MapInfo> MapWorkData::MakeMapInfo(const proto::MapInfoResp& resp) const {
    auto owned = ships.lock();
    // An empty set of ship records stands in when the ship data is gone, so a map state can still
    // be built.
    static const ShipWorkData none;
    return std::make_shared<MapInfo>(resp, owned ? *owned : none);
}

void MapWorkData::ParseAllMapInfo(const google::protobuf::RepeatedPtrField<proto::MapInfoResp>& list) {
    // The sent ids are gathered first, so that a cleared map does not give a blank entry to a lane
    // whose own state comes later in the list. If map 2 depends on cleared map 1 and both are
    // sent, the pass over 1 leaves 2 alone; a blank entry would make 2's real state look like a
    // repeat.
    std::unordered_set<int32_t> sent;
    for (const proto::MapInfoResp& entry : list) {
        sent.insert(entry.mapid());
    }
    std::vector<std::shared_ptr<const Lane>> inPeriod;
    for (auto& lane : MasterDataManager::instance().masterMapData.GetAll()) {
        if (MapMasterData::IsInPeriod(*lane)) {
            inPeriod.push_back(std::move(lane));
        }
    }
    allMapInfoDic.clear();
    for (const proto::MapInfoResp& entry : list) {
        if (allMapInfoDic.contains(entry.mapid())) {
            Log::Warning("[MapWorkData] Map {} is sent twice; the first state counts", entry.mapid());
            continue;
        }
        auto info = MakeMapInfo(entry);
        allMapInfoDic.try_emplace(entry.mapid(), info);
        // A cleared map opens its dependants only while it is in period itself; its own entry is
        // kept either way.
        bool known =
            std::any_of(inPeriod.begin(), inPeriod.end(), [&](const auto& lane) { return lane->Id == entry.mapid(); });
        if (!info->isClear || !known) {
            continue;
        }
        for (const auto& lane : inPeriod) {
            if (lane->Dependency == entry.mapid() && !sent.contains(lane->Id)) {
                allMapInfoDic.try_emplace(lane->Id, std::make_shared<MapInfo>(lane->Id));
            }
        }
    }
    for (const auto& lane : inPeriod) {
        // Dependency 0 marks a lane that needs no cleared map. One that the server sent keeps its
        // state from above.
        if (lane->Dependency == 0 && !sent.contains(lane->Id)) {
            allMapInfoDic.try_emplace(lane->Id, std::make_shared<MapInfo>(lane->Id));
        }
    }
}

void MapWorkData::SetCurrentInfoMap(int32_t mapId) {
    auto found = allMapInfoDic.find(mapId);
    if (found == allMapInfoDic.end()) {
        Log::Error("[MapWorkData] Map {} is not unlocked; the shown map stays", mapId);
        return;
    }
    currentMapInfo = found->second;
}

int32_t MapWorkData::HasInProgress() const {
    for (const auto& [id, info] : allMapInfoDic) {
        if (info->currentStage != 0) {
            return id;
        }
    }
    return 0;
}

bool MapWorkData::IsInProgress() const {
    // A waiting state outranks the shown one even at stage 0: with the waiting one at 0 and the
    // shown one at 3, the answer is false.
    const auto& info = nextMapInfo ? nextMapInfo : currentMapInfo;
    return info && info->currentStage != 0;
}

void MapWorkData::ParseCurrentInfoMap(const proto::MapInfoResp& resp) {
    auto info = MakeMapInfo(resp);
    allMapInfoDic.insert_or_assign(info->mapId, info);
    currentMapInfo = info;
}

void MapWorkData::SetNextToCurrent() {
    if (!nextMapInfo) {
        Log::Error("[MapWorkData] No map state was received; the shown map stays");
        return;
    }
    // The table takes the state before the move below empties nextMapInfo.
    allMapInfoDic.insert_or_assign(nextMapInfo->mapId, nextMapInfo);
    currentMapInfo = std::move(nextMapInfo);
    nextMapInfo = nullptr;
}

void MapWorkData::UnlockNewMap() {
    // Equal clear flags mean the battle did not change whether the map is cleared, so nothing
    // opens and the two unlock lists stay as they were.
    if (!nextMapInfo || !currentMapInfo || nextMapInfo->isClear == currentMapInfo->isClear) {
        return;
    }
    auto* temp = TempDataManager::instance();
    if (!temp || !temp->commonTempData || !temp->mapTempData) {
        Log::Error("[MapWorkData] No temp data to list the unlocked maps in");
        return;
    }
    const int32_t mapId = currentMapInfo->mapId;
    auto& master = MasterDataManager::instance();
    temp->commonTempData->unlockMapList.clear();
    for (const auto& lane : master.masterMapData.GetAll()) {
        if (lane->Dependency != mapId || allMapInfoDic.contains(lane->Id)) {
            continue;
        }
        auto info = std::make_shared<MapInfo>(lane->Id);
        allMapInfoDic.try_emplace(lane->Id, info);
        // The new map becomes the remembered one of its harbor type; if several of one type open
        // together, the last one visited wins.
        temp->mapTempData->SetCachedMapId(info->harborType, lane->Id);
        temp->commonTempData->unlockMapList.push_back(lane->Id);
    }
    temp->commonTempData->unlockExpeditionList.clear();
    std::vector<int32_t> harbors;
    for (const auto& row :
         master.masterExpeditionData.Table().Where("DependentBattleId", "=", int64_t{mapId}).ToList()) {
        // Several rows can name one harbor, which is kept once: harbors 3, 3 and 5 give 3 and 5.
        if (std::find(harbors.begin(), harbors.end(), row->HarborId) == harbors.end()) {
            harbors.push_back(row->HarborId);
        }
    }
    auto expeditionData = expeditions.lock();
    for (int32_t harborId : harbors) {
        if (expeditionData) {
            auto entry = std::find_if(expeditionData->expeditionList.begin(), expeditionData->expeditionList.end(),
                                      [&](const auto& data) { return data->harborId == harborId; });
            if (entry != expeditionData->expeditionList.end()) {
                (*entry)->isLocked = false;
            }
        }
        // The harbor is listed even when the expedition data is gone or has no entry for it.
        temp->commonTempData->unlockExpeditionList.push_back(harborId);
    }
}

std::vector<int32_t> MapWorkData::GetUnlockedHarborIds(eHarborType type) const {
    std::vector<int32_t> ids;
    for (const auto& [id, info] : allMapInfoDic) {
        // The null test has to come first, since HarborId is read through the lane row.
        if (info->masterData && info->harborType == type &&
            std::find(ids.begin(), ids.end(), info->masterData->HarborId) == ids.end()) {
            ids.push_back(info->masterData->HarborId);
        }
    }
    return ids;
}

} // namespace zorvan

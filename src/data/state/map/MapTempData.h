#pragma once

#include "core/OrderedMap.h"
#include "data/master/Harbor.h"
#include "data/master/Point.h"
#include "data/state/title/FriendWorkData.h"
#include "protocol/battle/battle.pb.h"

#include <cstdint>
#include <memory>

namespace zorvan {

/// What the operation and map screens are doing in this run: the kind of operation, the last map of each kind,
/// the stage about to be fought, the support ship and the start-point request being built.
class MapTempData {
public:
    bool isHard = false;
    bool isEventHard = false;
    OrderedMap<eHarborType, int32_t> cachedMapIdDic;
    eHarborType currentHarborType = eHarborType::None;
    std::shared_ptr<FriendWorkData::FriendShip> supportData;
    int32_t battleStageId = 0;
    proto::SetStarPointAndTeamReq setStartPointAndTeamReq;

    void SetCachedMapId(eHarborType harborType, int32_t mapId) { cachedMapIdDic.insert_or_assign(harborType, mapId); }
    bool IsEvent() const {
        return currentHarborType == eHarborType::Event || currentHarborType == eHarborType::EventHard;
    }
    /// The row of `battleStageId`, or null.
    std::shared_ptr<const Point> GetBattleStageData() const;
};

} // namespace zorvan

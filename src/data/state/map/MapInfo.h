#pragma once

#include "core/OrderedMap.h"
#include "data/master/Harbor.h"
#include "data/master/Lane.h"
#include "data/master/Point.h"
#include "data/model/EquipmentData.h"
#include "data/model/ShipData.h"
#include "data/state/fleet/DeckDefine.h"
#include "protocol/common/common.pb.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// The server's state of one map: the sortie in progress with its fleet, support ship, passed points and stage
/// values, and whether the map was ever cleared. The fleet's ships are the player's own records, not copies.
class MapInfo {
public:
    /// The values the server computed for one stage of the sortie.
    struct StageInfo {
        int32_t radarLv = 0;
        int32_t hitIncrease = 0;
        bool buffBonus = false;
        int32_t buffBonusChance = 0;
        int32_t airSupreMacy = 0;
    };

    /// A map for the lobby's own state: nothing but empty lists.
    MapInfo() = default;
    /// An unlocked map without a sortie, its start points open.
    explicit MapInfo(int32_t mapId);
    /// The full state of a reply. Ships the player does not own are left out of the fleet's records.
    MapInfo(const proto::MapInfoResp& resp, const ShipWorkData& ships);

    /// Passed points in percent of the map's points, rounded down; 0, with an error logged, for a map without
    /// points.
    int32_t GetProgress() const;
    bool IsHardMode() const;
    /// Ends the sortie locally: fleet, support and time limit go; the clear flag, the stage lists, the stage
    /// values and the revives stay.
    void Clear();

    int32_t mapId = 0;
    int32_t currentStage = 0;
    OrderedMap<int32_t, std::shared_ptr<ShipWorkData::ShipData>> battleShipStatusDic;
    std::vector<int32_t> unlockedStageIds;
    std::vector<int32_t> passedStageIds;
    DeckMembers members;
    std::shared_ptr<ShipWorkData::ShipData> supportShipStatus;
    ShipWorkData::ShipData::FriendEquipment supportEquipments;
    bool isClear = false;
    std::string supportId;
    std::string supportName;
    OrderedMap<int32_t, StageInfo> stageInfos;
    int64_t limitedTime = 0;
    int32_t reviveLeftTimes = 0;
    std::shared_ptr<const Lane> masterData;
    std::vector<std::shared_ptr<const Point>> pointMasterDataList;
    eHarborType harborType = eHarborType::None;

    /// A sortie lasts two days from its start.
    static constexpr int64_t SortieSeconds = 172800;

private:
    void LoadMasterData();
};

} // namespace zorvan

#pragma once

#include "core/OrderedMap.h"
#include "data/master/Harbor.h"
#include "data/state/map/MapInfo.h"
#include "protocol/common/common.pb.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class ExpeditionWorkData;

/// The server's state of every unlocked map, the map the operation and map screens show, and a state received
/// but not yet shown. Replies replace entries with new objects; a screen that still holds the old one keeps it.
class MapWorkData {
public:
    using MapInfo = zorvan::MapInfo;

    explicit MapWorkData(std::weak_ptr<const ShipWorkData> ships = {},
                         std::weak_ptr<ExpeditionWorkData> expeditions = {})
        : ships(std::move(ships)), expeditions(std::move(expeditions)) {}

    OrderedMap<int32_t, std::shared_ptr<MapInfo>> allMapInfoDic;
    std::shared_ptr<MapInfo> currentMapInfo;
    std::shared_ptr<MapInfo> nextMapInfo;
    bool isTimeOut = false;

    /// The login's maps: each map the server sent (the first of a repeated id), the in-period lanes that a sent
    /// and cleared map unlocks, then the in-period lanes open from the start.
    void ParseAllMapInfo(const google::protobuf::RepeatedPtrField<proto::MapInfoResp>& list);
    /// Shows the map of `mapId`; a map without an entry is reported and nothing changes.
    void SetCurrentInfoMap(int32_t mapId);
    /// The first map in order with a sortie in progress, 0 when none.
    int32_t HasInProgress() const;
    /// The sortie of the state received, or else of the one shown, is under way.
    bool IsInProgress() const;
    /// Replaces the reply's map with a new state and shows it (after a move, a retreat, a revive).
    void ParseCurrentInfoMap(const proto::MapInfoResp& resp);
    /// Adopts the state received; reported and left when there is none.
    void SetNextToCurrent();
    /// After the battle that first clears the shown map: unlocks the lanes and expedition harbors that depend on
    /// it and lists them for the result screen. A lane that is unlocked already is left as it is.
    void UnlockNewMap();
    /// The distinct harbors, in first-seen order, of the maps of `type` that have their lane row.
    std::vector<int32_t> GetUnlockedHarborIds(eHarborType type) const;

    /// A state built from a reply with the player's own ship records.
    std::shared_ptr<MapInfo> MakeMapInfo(const proto::MapInfoResp& resp) const;

private:
    std::weak_ptr<const ShipWorkData> ships;
    std::weak_ptr<ExpeditionWorkData> expeditions;
};

} // namespace zorvan

#pragma once

#include "core/OrderedMap.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/flag.pb.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

class EquipmentWorkData;

/// The client's mirror of the ships the player owns, one `ShipData` per ship id in the order they arrived. Ships are
/// never removed.
class ShipWorkData {
public:
    class ShipData;

    OrderedMap<int32_t, std::shared_ptr<ShipData>> shipDic;

    /// The owned equipment that this mirror's ships look their fitted pieces up in.
    void LinkEquipment(std::weak_ptr<const EquipmentWorkData> equipment) { equipmentWorkData = std::move(equipment); }

    /// Builds a ship from `shipStatus` and adds it. A ship id already held is a caller's fault: it is reported and
    /// the held ship stays.
    void AddShip(const proto::ShipStatus& shipStatus);
    bool HasShip(int id) const { return shipDic.contains(id); }
    std::shared_ptr<ShipData> GetShipData(int shipId) const;
    /// Every ship in order, without those whose id is in `excludeList`.
    std::vector<std::shared_ptr<ShipData>> GetShipList(const std::vector<int>* excludeList = nullptr) const;

    /// Takes level, experience and love of the given ships of a battle result into the held ones, and returns the
    /// short messages that the love changes bring (asked of `onLpChanged` per held ship, in order).
    std::vector<proto::MessageEntity>
    UpdateShip(const std::vector<std::shared_ptr<ShipData>>& ships,
               const std::function<std::vector<proto::MessageEntity>(int shipId, int loveIndex)>& onLpChanged);

    /// Takes level, experience and love after an expedition; levels are not clamped.
    void SyncShipData(const google::protobuf::RepeatedPtrField<proto::ShipStatus>& ships);

private:
    std::weak_ptr<const EquipmentWorkData> equipmentWorkData;
};

} // namespace zorvan

#pragma once

#include "core/OrderedMap.h"
#include "protocol/common/common.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

class ShipWorkData;

/// The client's mirror of the equipment the player owns, by the server's uuid, in the order it arrived. A fitted
/// piece is also written into its ship's slot, which is how the formulas and the battle find a ship's equipment.
class EquipmentWorkData {
public:
    class EquipmentData;

    explicit EquipmentWorkData(std::weak_ptr<ShipWorkData> ships = {}) : ships(std::move(ships)) {}

    OrderedMap<std::string, std::shared_ptr<EquipmentData>> equipDict;

    /// Replaces the mirror with `list`, added in order.
    void OnLoadEquipmentData(const google::protobuf::RepeatedPtrField<proto::EquipmentStatus>& list);
    /// Adds one piece; a uuid already held keeps the held piece. A piece that names a ship goes into that ship's
    /// slot; one whose ship is not owned or whose slot does not exist is held unfitted.
    void AddEquipment(const proto::EquipmentStatus& status);
    /// Removes the piece; a ship slot that still names it is left as it is.
    void DelEquipment(const std::string& uuid);
    /// Replaces the piece with a new object built from `status`.
    void UpdateEquipData(const proto::EquipmentStatus& status);
    std::shared_ptr<EquipmentData> GetEquipmentData(const std::string& uuid) const;
    std::vector<std::shared_ptr<EquipmentData>> GetList() const;

private:
    std::weak_ptr<ShipWorkData> ships;
};

} // namespace zorvan

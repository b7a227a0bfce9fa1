#pragma once

#include "data/master/Build.h"
#include "data/master/Ship.h"
#include "data/model/EquipmentData.h"
#include "protocol/common/common.pb.h"

#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// The gacha last chosen and the pulls of the last draw, handed from the draw to the performance and result
/// screens.
class GachaTempData {
public:
    struct ShipGachaData {
        std::shared_ptr<const Ship> shipData;
        /// False when the ship was owned already and arrived as the item `shipItemId`.
        bool isNewShip = true;
        int32_t shipItemId = 0;
    };

    std::shared_ptr<const Build> gachaTable;
    /// Gacha exchange points (item 1901) the last ship draw granted.
    int32_t exchangePoint = 0;
    std::vector<ShipGachaData> shipGachaList;
    std::vector<std::shared_ptr<EquipmentWorkData::EquipmentData>> equipmentGachaList;

    /// The ships of a ship draw in reply order, and the exchange points it granted.
    void SetShipGachaList(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items);
    /// The owned pieces of an equipment draw in reply order; the draw must have been granted first.
    void SetEquipmentGachaList(const google::protobuf::RepeatedPtrField<proto::ItemEntity>& items);
};

} // namespace zorvan

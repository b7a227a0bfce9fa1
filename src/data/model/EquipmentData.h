#pragma once

#include "core/DateTime.h"
#include "data/UnitAttr.h"
#include "data/master/Equipment.h"
#include "data/model/EquipmentWorkData.h"

#include <memory>
#include <string>
#include <utility>

namespace zorvan {

/// One owned piece of equipment.
class EquipmentWorkData::EquipmentData {
public:
    explicit EquipmentData(const proto::EquipmentStatus& status);

    /// The growing attributes' values at `level`: Min + floor((Max - Min) x level / 10) in fixed point; the level
    /// is not clamped.
    int GetGrowthValue1(int level) const;
    int GetGrowthValue2(int level) const;
    std::pair<UnitAttr, int> GrowthType1() const;
    std::pair<UnitAttr, int> GrowthType2() const;
    std::pair<UnitAttr, int> AddStatusValue1() const;
    std::pair<UnitAttr, int> AddStatusValue2() const;
    int UpgradePoint() const { return Lv; }

    std::string Uuid;
    int32_t Eid = 0;
    int32_t Lv = 0;
    int32_t Exp = 0;
    /// The ship slot it sits in, 0 to 4.
    int32_t SlotIndex = 0;
    /// The ship it is fitted to; 0 when not fitted.
    int32_t ShipId = 0;
    bool isLocked = false;
    /// When the piece was obtained, in UTC.
    DateTime gainTime;
    std::shared_ptr<const Equipment> masterdata;
};

} // namespace zorvan

#pragma once

#include "data/model/ShipData.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class FilterPersistentData;

/// The sort and filter of the equipment lists for this run, and the equipment edit screen's state.
class EquipTempData {
public:
    enum class eFirstType : int32_t { Rarity = 0, Upgrade = 1, GainTime = 2, Cost = 3 };
    enum class eEquipInUse : int32_t { All = 0, InUse = 1, NotInUse = 2 };

    class EquipSortOrderData {
    public:
        GameDefine::eOrderType order = GameDefine::eOrderType::Desc;
        eFirstType firstType = eFirstType::Rarity;
        eEquipInUse inUse = eEquipInUse::All;
        /// The equipment types shown; empty shows every type.
        std::vector<GameDefine::eEquipType> equipType;
    };

    bool isSlotModified = false;
    bool isDragging = false;
    std::shared_ptr<ShipWorkData::ShipData::SlotInfo> selectedSlot;
    EquipSortOrderData sortOrderData;

    /// Takes the stored sort key.
    void Initialize(const FilterPersistentData& filter);
};

} // namespace zorvan

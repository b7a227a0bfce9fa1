#pragma once

#include "game/equipment/EquipmentGridBase.h"

namespace zorvan {

class EquipmentListScreen;

/// The grid of one page of the equipment list screen: the list page by the in-use and kind filters, or the
/// disenchant page with only what may be broken down. Its plates know the screen.
class EquipmentListGridAdapter : public EquipmentGridBase {
public:
    enum class ePageIndex : int32_t { EquipList = 0, EquipDisenchant = 1 };

    Ref<EquipmentListScreen> screen;

    /// Rebuilds the items from the owned equipment and the shared sort and filter.
    void SetList(ePageIndex page);
    int ItemCountShown() const { return static_cast<int>(equipments.size()); }

    static void Reflect(TypeBuilder<EquipmentListGridAdapter>& type);

protected:
    void Bind(SimpleEquipPlate& plate, std::shared_ptr<EquipmentWorkData::EquipmentData> piece) override;
};

} // namespace zorvan

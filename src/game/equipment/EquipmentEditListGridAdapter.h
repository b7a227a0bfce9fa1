#pragma once

#include "data/model/CommonTempData.h"
#include "data/model/ShipData.h"
#include "game/equipment/EquipmentGridBase.h"

namespace zorvan {

/// The edit screen's grid: the owned pieces that the selected slot of the edited ship takes, by the shared sort
/// and filter. Pieces already in the edit, fitted elsewhere or locked stay listed, with their marks.
class EquipmentEditListGridAdapter : public EquipmentGridBase {
public:
    void UpdateData(const ShipWorkData::ShipData::SlotInfo& slotInfo, const ShipWorkData::ShipData& shipData);
    void SwitchShowType(CommonTempData::eShowType type);
    void SetMarks();

    static void Reflect(TypeBuilder<EquipmentEditListGridAdapter>& type);

protected:
    /// Twelve pieces make a page, which shows no arrows.
    size_t ArrowsFrom() const override { return 13; }
    void Bind(SimpleEquipPlate& plate, std::shared_ptr<EquipmentWorkData::EquipmentData> piece) override;
};

} // namespace zorvan

/*
 * Hands the grid base the pieces that fit one slot, then passes later display changes straight to
 * the plates on view. Only `UpdateData` sets a new list; show type and marks are changed on the
 * plates that are already there.
 */
#include "game/equipment/EquipmentEditListGridAdapter.h"

#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipmentLists.h"
#include "game/equipment/EquipmentPlate.h"

namespace zorvan {

void EquipmentEditListGridAdapter::Reflect(TypeBuilder<EquipmentEditListGridAdapter>& type) {
    type.Base<EquipmentGridBase>();
}

void EquipmentEditListGridAdapter::UpdateData(const ShipWorkData::ShipData::SlotInfo& slotInfo,
                                              const ShipWorkData::ShipData& shipData) {
    WorkDataManager* work = WorkDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    // Without the owned pieces or the sort order the list is emptied, so the pieces of an earlier
    // slot do not stay on view.
    if (!work || !work->equipmentWorkData || !temp || !temp->equipTempData) {
        SetScrollList({});
        return;
    }
    SetScrollList(EquipmentLists::Fitting(work->equipmentWorkData->GetList(), slotInfo, shipData,
                                          temp->equipTempData->sortOrderData));
}

void EquipmentEditListGridAdapter::SwitchShowType(CommonTempData::eShowType type) {
    for (SimpleEquipPlate* plate : VisiblePlates()) {
        if (auto* edit = dynamic_cast<EquipmentPlate*>(plate)) {
            edit->SwitchShowType(type);
        }
    }
}

void EquipmentEditListGridAdapter::SetMarks() {
    for (SimpleEquipPlate* plate : VisiblePlates()) {
        if (auto* edit = dynamic_cast<EquipmentPlate*>(plate)) {
            edit->SetMarks();
        }
    }
}

void EquipmentEditListGridAdapter::Bind(SimpleEquipPlate& plate,
                                        std::shared_ptr<EquipmentWorkData::EquipmentData> piece) {
    if (auto* edit = dynamic_cast<EquipmentPlate*>(&plate)) {
        // The back link is set before the base handles the piece, so the plate already knows its
        // grid by then.
        edit->adapter = this;
    }
    EquipmentGridBase::Bind(plate, std::move(piece));
}

} // namespace zorvan

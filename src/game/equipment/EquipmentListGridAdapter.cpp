/*
 * Fills the equipment grid with one page of the owned equipment, sorted and filtered by the shared
 * state, and gives each plate its screen.
 */
#include "game/equipment/EquipmentListGridAdapter.h"

#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipmentLists.h"
#include "game/equipment/EquipmentListScreen.h"
#include "game/equipment/SimpleEquipPlate.h"

namespace zorvan {

void EquipmentListGridAdapter::Reflect(TypeBuilder<EquipmentListGridAdapter>& type) {
    type.Base<EquipmentGridBase>().Field("screen", &EquipmentListGridAdapter::screen);
}

void EquipmentListGridAdapter::SetList(ePageIndex page) {
    WorkDataManager* work = WorkDataManager::instance();
    TempDataManager* temp = TempDataManager::instance();
    if (!work || !work->equipmentWorkData || !temp || !temp->equipTempData) {
        // Without the data the grid is emptied, so that no pieces of an earlier page remain.
        SetScrollList({});
        return;
    }
    SetScrollList(EquipmentLists::ListPage(work->equipmentWorkData->GetList(), page != ePageIndex::EquipList,
                                           temp->equipTempData->sortOrderData));
}

void EquipmentListGridAdapter::Bind(SimpleEquipPlate& plate, std::shared_ptr<EquipmentWorkData::EquipmentData> piece) {
    // Set ahead of the base binding, so that the plate already has its screen when its data is
    // set.
    plate.screen = screen;
    EquipmentGridBase::Bind(plate, std::move(piece));
}

} // namespace zorvan

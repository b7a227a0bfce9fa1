/*
 * Gates the step from a ship's slot to the equipment edit screen, leaving the chosen slot in the
 * shared temp data before changing the screen.
 */
#include "game/ships/SlotEditEntry.h"

#include "data/state/TempDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "shell/SceneManager.h"
#include "ui/BaseUI.h"

namespace zorvan {

void OpenSlotEdit(const ShipWorkData::ShipData* shipData, bool isFriend, int index, const std::string& title,
                  const std::string& message) {
    if (isFriend || !shipData) {
        return;
    }
    WorkDataManager* work = WorkDataManager::instance();
    // Any state other than Idle counts as busy here, and this is tested ahead of the slot index.
    if (work && work->GetShipState(shipData->shipId) != WorkDataManager::eShipState::Idle) {
        if (BaseUI* layer = BaseUI::instance()) {
            layer->ShowErrorPopup(title, message);
        }
        return;
    }
    // Guards the indexing below: with 3 slots, only 0 to 2 pass.
    if (index < 0 || index >= static_cast<int>(shipData->slotInfo.size())) {
        return;
    }
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->equipTempData) {
        temp->equipTempData->selectedSlot = shipData->slotInfo[static_cast<size_t>(index)];
    }
    if (SceneManager* manager = SceneManager::instance()) {
        manager->ChangeScreen(ScreenDefine::eScreenId::EquipmentEdit, true, false);
    }
}

} // namespace zorvan

/*
 * Either draws the ship in `data` and sets the busy mark from her work state, or switches the
 * parts and the mark off.
 */
#include "game/equipment/EquipmentDetailShipPlate.h"

#include "data/state/WorkDataManager.h"
#include "engine/scene/Object.h"

namespace zorvan {

void EquipmentDetailShipPlate::Reflect(TypeBuilder<EquipmentDetailShipPlate>& type) {
    type.Base<ShipPlateBase>().Field("combatMark", &EquipmentDetailShipPlate::combatMark);
}

void EquipmentDetailShipPlate::SetUI() {
    if (!data) {
        return;
    }
    DrawShip(pictureLoad, pictureImage, false);
    if (Object* mark = combatMark.Get()) {
        WorkDataManager* work = WorkDataManager::instance();
        // Without a work manager her state is unknown, and the mark goes dark instead of keeping
        // its last look.
        mark->SetActive(work && work->GetShipState(data->shipId) != WorkDataManager::eShipState::Idle);
    }
}

void EquipmentDetailShipPlate::SetEmpty() {
    for (const ShipUIContent& content : contents) {
        if (Object* part = content.obj.Get()) {
            part->SetActive(false);
        }
    }
    if (Object* mark = combatMark.Get()) {
        mark->SetActive(false);
    }
}

void EquipmentDetailShipPlate::OnDestroy() {
    // This load belongs to the class itself, so it is ended here, before the base's teardown.
    pictureLoad.Dispose();
    ShipPlateBase::OnDestroy();
}

} // namespace zorvan

/*
 * Turns a pointer gesture over a drop area into one call on the edit screen. Entering while the
 * shared drag flag is set lights the mark, and the drop handler reads that mark as its permission.
 * The area's type then decides which component is looked for above the dragged object.
 */
#include "game/equipment/EquipmentEditDropPool.h"

#include "data/state/TempDataManager.h"
#include "data/state/ships/EquipTempData.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/equipment/EquipmentEditScreen.h"
#include "game/equipment/EquipmentEditSlot.h"
#include "game/equipment/EquipmentPlate.h"

namespace zorvan {

namespace {

bool Dragging() {
    TempDataManager* temp = TempDataManager::instance();
    return temp && temp->equipTempData && temp->equipTempData->isDragging;
}

} // namespace

void EquipmentEditDropPool::Reflect(TypeBuilder<EquipmentEditDropPool>& type) {
    type.Field("type", &EquipmentEditDropPool::type).Field("dropMark", &EquipmentEditDropPool::dropMark);
}

void EquipmentEditDropPool::Start() {
    if (Object* mark = dropMark.Get()) {
        mark->SetActive(false);
    }
}

void EquipmentEditDropPool::OnPointerEnter(PointerEvent&) {
    if (Object* mark = dropMark.Get(); mark && Dragging()) {
        mark->SetActive(true);
    }
}

void EquipmentEditDropPool::OnPointerExit(PointerEvent&) {
    if (Object* mark = dropMark.Get(); mark && Dragging()) {
        mark->SetActive(false);
    }
}

void EquipmentEditDropPool::OnDrop(PointerEvent& event) {
    Object* mark = dropMark.Get();
    if (!mark || !mark->ActiveSelf()) {
        return;
    }
    // Darkened before the lookups below, so their early return cannot leave the mark lit after the
    // drop.
    mark->SetActive(false);
    EquipmentEditScreen* screen = GetWorld().FindObjectOfType<EquipmentEditScreen>();
    Object* dragged = event.pointerDrag.Get();
    if (!screen || !dragged) {
        return;
    }
    if (type == ePoolType::EquipList) {
        EquipmentEditSlot* slot = dragged->GetComponentInParent<EquipmentEditSlot>();
        // `OnDropEquip` takes the piece off the selected slot whatever was dragged, so a drag from
        // another slot or from an empty one must stop here.
        if (slot && slot->IsSelected() && slot->currentState == EquipmentEditSlot::eState::Equiped) {
            screen->OnDropEquip();
        }
    } else if (EquipmentPlate* plate = dragged->GetComponentInParent<EquipmentPlate>()) {
        screen->OnPutOnEquip(*plate);
    }
}

} // namespace zorvan

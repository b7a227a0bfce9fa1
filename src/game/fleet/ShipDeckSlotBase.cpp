/*
 * Swaps a plate dropped on a slot with the plate that sits there. Swap checks the drop and lifts
 * the resident plate beside the dragged one, then SetPosition runs once for each plate. The edit
 * buffer and slot numbers change at once, while the plates get their new parents only when their
 * glides end. Until then both float in the slots' container.
 */
#include "game/fleet/ShipDeckSlotBase.h"

#include "data/state/TempDataManager.h"
#include "data/state/fleet/DeckTempData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "game/fleet/ShipDeckPlateControlBase.h"
#include "ui/widgets/InputGate.h"

namespace zorvan {

void ShipDeckSlotBase::Reflect(TypeBuilder<ShipDeckSlotBase>&) {}

// Slots are numbered by their order under the parent, so the first child is slot 1 and reordering
// them would renumber the fleet.
int32_t ShipDeckSlotBase::slotIndex() const {
    return GetObject().SiblingIndex() + 1;
}

ShipDeckPlateControlBase* ShipDeckSlotBase::Plate() const {
    return GetObject().GetComponentInChildren<ShipDeckPlateControlBase>(true);
}

void ShipDeckSlotBase::OnDrop(PointerEvent& event) {
    Swap(event);
}

bool ShipDeckSlotBase::Swap(PointerEvent& event) {
    Object* draggedObject = event.pointerDrag.Get();
    ShipDeckPlateControlBase* dragged =
        draggedObject ? draggedObject->GetComponent<ShipDeckPlateControlBase>() : nullptr;
    if (!dragged || !InputGate::IsInteractable() || !dragged->IsDragged()) {
        return false;
    }
    ShipDeckPlateControlBase* target = Plate();
    Object* container = dragged->GetObject().Parent();
    Object* home = dragged->startParent.Get();
    // A plate dropped on its own slot finds no resident, because the drag lifted it out, so
    // nothing is swapped and OnEndDrag flies it home.
    if (!target || target == dragged || !container || !home) {
        return false;
    }
    // Both plates glide above the slots; the dragged one stays on top.
    int place = dragged->GetObject().SiblingIndex();
    // The dragged plate was made the last child, so inserting here doesn't shift the slots that
    // slotIndex counts. With eight slots it is at 8; the resident takes 8 and the dragged plate 9.
    target->GetObject().SetParent(container, true);
    target->GetObject().SetSiblingIndex(place);
    dragged->GetObject().SetSiblingIndex(place + 1);
    dragged->isPosChanged = true;
    // The resident goes first because the dragged plate's index still holds the old slot, which
    // the second call overwrites. Dragging ship 12 from slot 2 onto ship 30 in slot 5 writes 30 to
    // slot 2, then 12 to slot 5.
    SetPosition(*target, *home, dragged->index);
    SetPosition(*dragged, GetObject(), slotIndex());
    return true;
}

void ShipDeckSlotBase::SetPosition(ShipDeckPlateControlBase& handler, Object& parent, int32_t index) {
    // In the container the plate borrows the slot's scale to look its final size. Once it is the
    // slot's child the scale goes back to 1, or the slot's scale would apply twice.
    handler.GetObject().transform.SetLocalScale(parent.transform.LocalScale());
    TempDataManager* temp = TempDataManager::instance();
    if (temp && temp->deckTempData && temp->deckTempData->members) {
        temp->deckTempData->members->insert_or_assign(index, handler.SlotValue());
    }
    handler.index = index;
    // The number is stored before it is announced, so a subscriber that reads the plate's index
    // finds the new one.
    handler.indexSubject.OnNext(index);
    auto gate = InputGate::PushShared();
    Ref<ShipDeckPlateControlBase> plate(&handler);
    Ref<Object> target(&parent);
    Tweens::Move(handler.GetObject(), parent.transform.Position(), ShipDeckPlateControlBase::MoveDuration)
        .OnComplete([plate, target, gate] {
            ShipDeckPlateControlBase* moved = plate.Get();
            Object* slot = target.Get();
            if (!moved || !slot) {
                return;
            }
            ShipDeckPlateControlBase::ClearCurrentIf(moved);
            moved->GetObject().SetParent(slot, true);
            moved->GetObject().transform.SetLocalScale({1, 1, 1});
            if (RectTransform* rect = moved->GetObject().GetComponent<RectTransform>()) {
                rect->SetAnchoredPosition({0, 0});
            }
        });
}

} // namespace zorvan

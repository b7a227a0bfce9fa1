/*
 * Shows two pieces side by side and moves the popup through its opening and closing. Both sides
 * play their sequence, but only the left one's carries the end callback, which updates the state
 * and runs the finish handlers. A missing left sequence makes that step happen at once.
 */
#include "game/equipment/EquipmentChangePopup.h"

#include "engine/scene/Object.h"
#include "game/equipment/EquipmentDetail.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void EquipmentChangePopup::Reflect(TypeBuilder<EquipmentChangePopup>& type) {
    type.Base<UIPopup>()
        .Field("left", &EquipmentChangePopup::left)
        .Field("right", &EquipmentChangePopup::right)
        .Field("leftAnimation", &EquipmentChangePopup::leftAnimation)
        .Field("rightAnimation", &EquipmentChangePopup::rightAnimation);
}

void EquipmentChangePopup::SetData(std::shared_ptr<EquipmentWorkData::EquipmentData> leftData,
                                   std::shared_ptr<EquipmentWorkData::EquipmentData> rightData) {
    if (EquipmentDetail* panel = left.Get()) {
        panel->SetData(std::move(leftData));
    }
    if (EquipmentDetail* panel = right.Get()) {
        panel->SetData(std::move(rightData));
    }
}

void EquipmentChangePopup::Init() {
    UIPopup::Init();
    if (Object* blocker = mask.Get()) {
        blocker->SetActive(false);
    }
    GetObject().SetActive(false);
}

void EquipmentChangePopup::Open() {
    GetObject().SetActive(true);
    SetTakingTaps(true);
    opening = true;
    closing = false;
    Ref<EquipmentChangePopup> self(this);
    // The first `Open` makes this 1 and its callback keeps 1. A `Close` before the end makes
    // `turns` 2, so the callback finds 2 against 1 and does nothing.
    const int turn = ++turns;
    auto opened = [self, turn] {
        // A close that came during the opening has the last word.
        if (self && self->turns == turn) {
            self->opening = false;
            self->isOpen = true;
            self->OnFinishOpen();
        }
    };
    if (UITweenSequence* sequence = leftAnimation.Get()) {
        sequence->Play(opened, false, 0);
    } else {
        opened();
    }
    if (UITweenSequence* sequence = rightAnimation.Get()) {
        sequence->Play({}, false, 0);
    }
}

void EquipmentChangePopup::Close() {
    // Closing may start while the popup is open or still opening; a second call during the closing
    // is ignored, so the finish handler doesn't run twice for it.
    if ((!isOpen && !opening) || closing) {
        return;
    }
    closing = true;
    opening = false;
    ++turns;
    Ref<EquipmentChangePopup> self(this);
    auto closed = [self] {
        if (!self) {
            return;
        }
        self->closing = false;
        self->SetTakingTaps(false);
        self->isOpen = false;
        // The flags are already reset when the handler runs, so it sees a closed popup; the object
        // goes inactive only after it.
        self->OnFinishClose();
        self->GetObject().SetActive(false);
    };
    if (UITweenSequence* sequence = leftAnimation.Get()) {
        sequence->PlayReverse(closed, false, 0);
    } else {
        closed();
    }
    if (UITweenSequence* sequence = rightAnimation.Get()) {
        sequence->PlayReverse({}, false, 0);
    }
}

} // namespace zorvan

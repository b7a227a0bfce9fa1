/*
 * Sorts a press into tap or long press by racing a timer against the release. OnPointerDown
 * records the position and pointer and starts the timer; either the timer raises onLongPress, or
 * OnPointerUp cancels it and raises onClick. The flag isLongPress carries the outcome from the
 * timer to the release.
 */
#include "game/ships/ShipDetailEquipSlotGesture.h"

#include "core/Rx.h"
#include "engine/canvas/EventSystem.h"
#include "framework/AudioManager.h"
#include "ui/BaseUI.h"

#include <glm/geometric.hpp>

#include <chrono>

namespace zorvan {

void ShipDetailEquipSlotGesture::Reflect(TypeBuilder<ShipDetailEquipSlotGesture>& type) {
    type.Field("onClick", &ShipDetailEquipSlotGesture::onClick)
        .Field("onLongPress", &ShipDetailEquipSlotGesture::onLongPress);
}

void ShipDetailEquipSlotGesture::OnPointerDown(PointerEvent& event) {
    if (!BaseUI::IsInteractable()) {
        return;
    }
    // A new press cancels the timer of the one before, so one timer at most is pending.
    disposable.Dispose();
    isLongPress = false;
    pos = event.position;
    pointerId = event.pointerId;
    Ref<ShipDetailEquipSlotGesture> self(this);
    disposable =
        Rx::Timer(std::chrono::milliseconds(static_cast<int>(LongPressSeconds * 1000))).Subscribe([self](int64_t) {
            ShipDetailEquipSlotGesture* gesture = self.Get();
            if (!gesture) {
                return;
            }
            const EventSystem* events = EventSystem::Current();
            const PointerEvent* pointer = events ? events->Pointer(gesture->pointerId) : nullptr;
            // The pointer's position is looked up now, as the press event is long past; a distance
            // of exactly 50 still counts.
            if (pointer && glm::distance(pointer->position, gesture->pos) <= MoveLimit) {
                gesture->isLongPress = true;
                gesture->onLongPress.Invoke();
            }
        });
}

void ShipDetailEquipSlotGesture::OnPointerUp(PointerEvent& event) {
    if (!BaseUI::IsInteractable()) {
        return;
    }
    if (glm::distance(event.position, pos) > MoveLimit || isLongPress) {
        return;
    }
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(SoundDefine::eSE::ClickOK);
    }
    // The timer is cancelled before the callback runs, so a tap can't be followed by a long press.
    disposable.Dispose();
    onClick.Invoke();
}

} // namespace zorvan

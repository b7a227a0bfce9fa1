/*
 * Turns one pointer press into a click, a long click or nothing. OnPointerDown only records the
 * press; Update then polls the pointer every frame, measures time and movement, drives the
 * indicator and raises the long click. Release is noticed by the pointer no longer being found,
 * and OnRelease then decides about the short click. The flag pressCancel joins these steps: once
 * set, the press raises nothing more.
 */
#include "ui/widgets/ClickEventWithLongPress.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "ui/widgets/InputGate.h"

#include <glm/geometric.hpp>

namespace zorvan::Kerzo {

void ClickEventWithLongPress::Reflect(TypeBuilder<ClickEventWithLongPress>& type) {
    type.Field("onClick", &ClickEventWithLongPress::onClick)
        .Field("onLongClick", &ClickEventWithLongPress::onLongClick)
        .Field("longPressObject", &ClickEventWithLongPress::longPressObject)
        .Field("longPressFillImage", &ClickEventWithLongPress::longPressFillImage);
}

bool ClickEventWithLongPress::OverThreshold(glm::vec2 start, glm::vec2 end) {
    return glm::distance(start, end) > draggingThreshold;
}

void ClickEventWithLongPress::LongPressEffect(bool cancelled, float fillValue) {
    Object* indicator = longPressObject.Get();
    if (!indicator) {
        return;
    }
    // ActiveSelf is tested first because this runs every frame between the thresholds, and
    // SetActive is wanted only on a change.
    if (cancelled) {
        if (indicator->ActiveSelf()) {
            indicator->SetActive(false);
        }
        return;
    }
    if (!indicator->ActiveSelf()) {
        indicator->SetActive(true);
    }
    if (Image* fill = longPressFillImage.Get()) {
        fill->SetFillAmount(fillValue);
    }
}

void ClickEventWithLongPress::HideIndicator() {
    if (Object* indicator = longPressObject.Get()) {
        indicator->SetActive(false);
    }
}

void ClickEventWithLongPress::OnPointerDown(PointerEvent& event) {
    // A new press overwrites all state of the one before, so only the latest pointer is followed.
    raiseTime = GetWorld().time.realtimeSinceStartup;
    startPos = event.position;
    lastPos = event.position;
    pointerId = event.pointerId;
    pressCancel = false;
    isClickTarget = true;
    longPressDone = false;
}

void ClickEventWithLongPress::Update() {
    if (!isClickTarget) {
        return;
    }
    double elapsed = GetWorld().time.realtimeSinceStartup - raiseTime;
    const EventSystem* events = EventSystem::Current();
    const PointerEvent* pointer = events ? events->Pointer(pointerId) : nullptr;
    // Checked before the long-press test, so a press found released in the first frame past 0.6 s
    // does not count as long.
    if (!pointer) {
        OnRelease(elapsed);
        return;
    }
    lastPos = pointer->position;
    // Cancelling is final for this press: moving back to the starting point does not revive it.
    if (!pressCancel) {
        pressCancel = OverThreshold(startPos, lastPos);
    }
    if (elapsed > clickThreshold && elapsed <= longclickThreshold) {
        // The fill is the share of the time between the thresholds: at 0.4 s it is (0.4 - 0.2) /
        // (0.6 - 0.2) = 0.5.
        LongPressEffect(pressCancel,
                        static_cast<float>((elapsed - clickThreshold) / (longclickThreshold - clickThreshold)));
    }
    if (elapsed > longclickThreshold && !longPressDone) {
        // Set even for a cancelled or gated press, so the long click gets one chance per press and
        // is not raised late when input opens again.
        longPressDone = true;
        HideIndicator();
        if (!pressCancel && InputGate::IsInteractable()) {
            onLongClick.Invoke();
        }
    }
}

void ClickEventWithLongPress::OnRelease(double elapsed) {
    isClickTarget = false;
    if (pressCancel) {
        return;
    }
    pressCancel = true;
    // A release after the long click also lands in the else branch, so a long press never raises
    // onClick as well.
    if (elapsed <= clickThreshold) {
        if (InputGate::IsInteractable()) {
            onClick.Invoke();
        }
    } else {
        HideIndicator();
    }
}

} // namespace zorvan::Kerzo

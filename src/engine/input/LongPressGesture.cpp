/*
 * Times a press in unscaled time and raises the long press from `Update` rather than from a
 * pointer event, so a finger resting still fires too. `OnPointerDown` starts a press and clears
 * the flags, `Update` polls the pointer until the press has fired or is cancelled, and
 * `OnPointerUp` ends it. `fired` and `cancelled` keep their values after the release, until the
 * next press.
 */
#include "engine/input/LongPressGesture.h"

#include "engine/canvas/EventSystem.h"
#include "engine/scene/World.h"

namespace zorvan {

void LongPressGesture::Reflect(TypeBuilder<LongPressGesture>& type) {
    type.Field("duration", &LongPressGesture::duration)
        .Field("allowedMovement", &LongPressGesture::allowedMovement)
        .Field("cancelOnMove", &LongPressGesture::cancelOnMove)
        .Field("onPress", &LongPressGesture::onPress)
        .Field("onLongPress", &LongPressGesture::onLongPress)
        .Field("onRelease", &LongPressGesture::onRelease);
}

double LongPressGesture::Elapsed() const {
    return pressed ? GetWorld().time.unscaledTime - pressTime : 0.0;
}

void LongPressGesture::OnPointerDown(PointerEvent& event) {
    pressed = true;
    fired = false;
    cancelled = false;
    pointerId = event.pointerId;
    start = event.position;
    pressTime = GetWorld().time.unscaledTime;
    onPress.Invoke(event.position);
}

void LongPressGesture::OnPointerUp(PointerEvent& event) {
    // Only the pointer that went down last can end the press.
    if (!pressed || event.pointerId != pointerId) {
        return;
    }
    pressed = false;
    if (event.cancelled) {
        cancelled = true;
    }
    onRelease.Invoke(event.position);
}

void LongPressGesture::OnDisable() {
    pressed = false;
}

void LongPressGesture::Update() {
    if (!pressed || fired || cancelled) {
        return;
    }
    EventSystem* events = EventSystem::Current();
    const PointerEvent* pointer = events ? events->Pointer(pointerId) : nullptr;
    // The event system no longer knows the pointer, so the press ends here, without `onRelease`.
    if (!pointer) {
        pressed = false;
        cancelled = true;
        return;
    }
    bool near = glm::distance(pointer->position, start) <= allowedMovement;
    if (cancelOnMove && !near) {
        cancelled = true;
        return;
    }
    // Durations are floats; a tenth of a millisecond of slack keeps 0.6 s from waiting for one frame more.
    if (Elapsed() + 1e-4 >= duration) {
        fired = true;
        // `near` can be false here only with `cancelOnMove` off: the time is up in the wrong
        // place, and the press is spent.
        if (near) {
            onLongPress.Invoke(pointer->position);
        } else {
            cancelled = true;
        }
    }
}

} // namespace zorvan

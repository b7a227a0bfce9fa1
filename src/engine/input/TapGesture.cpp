/*
 * Judges a press at its release: the down handler notes pointer, place and time, and the up
 * handler raises `onTap` if none of its tests fails.
 */
#include "engine/input/TapGesture.h"

#include "engine/input/LongPressGesture.h"
#include "engine/scene/World.h"

namespace zorvan {

void TapGesture::Reflect(TypeBuilder<TapGesture>& type) {
    type.Field("maxDistance", &TapGesture::maxDistance)
        .Field("maxDuration", &TapGesture::maxDuration)
        .Field("onTap", &TapGesture::onTap);
}

void TapGesture::OnPointerDown(PointerEvent& event) {
    pressed = true;
    pointerId = event.pointerId;
    start = event.position;
    pressTime = GetWorld().time.unscaledTime;
}

void TapGesture::OnPointerUp(PointerEvent& event) {
    if (!pressed || event.pointerId != pointerId) {
        return;
    }
    // Cleared before the tests, so a press that fails one is over too.
    pressed = false;
    if (event.cancelled || glm::distance(event.position, start) > maxDistance) {
        return;
    }
    // The slack absorbs rounding: with a limit of 0.5, a press of 0.50005 s still counts.
    if (maxDuration > 0 && GetWorld().time.unscaledTime - pressTime > maxDuration + 1e-4) {
        return;
    }
    // `Fired()` holds its value through the release, so the order in which the two gestures get
    // this event does not matter.
    if (auto* longPress = GetComponent<LongPressGesture>(); longPress && longPress->Enabled() && longPress->Fired()) {
        return;
    }
    onTap.Invoke(event.position);
}

} // namespace zorvan

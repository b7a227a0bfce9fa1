/*
 * Lets a button be dragged within its parent while keeping the drag's release from counting as a
 * tap. The start of a drag switches the button off and records the grab offset, each move adds
 * that offset to the pointer, and the end starts a short countdown that `Update` runs down before
 * switching the button on again.
 */
#include "ui/widgets/DebugMenuButton.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/ScreenPoint.h"
#include "engine/scene/Object.h"

namespace zorvan {

void DebugMenuButton::Reflect(TypeBuilder<DebugMenuButton>& type) {
    type.Field("button", &DebugMenuButton::button);
}

// The button is looked up before the parent is hidden; a button already set is kept.
void DebugMenuButton::Awake() {
    if (!button) {
        button = Ref<Button>(GetComponent<Button>());
    }
    if (Object* parent = GetObject().Parent()) {
        parent->SetActive(false);
    }
}

// Gives nothing when there is no parent or the screen point cannot be converted; the callers then
// leave the position as it is.
std::optional<glm::vec3> DebugMenuButton::PointerPoint(glm::vec2 screen) const {
    const Object* parent = GetObject().Parent();
    std::optional<glm::vec2> local = parent ? ScreenToLocal(*parent, screen) : std::nullopt;
    if (!local) {
        return std::nullopt;
    }
    return glm::vec3(*local, 0);
}

void DebugMenuButton::OnBeginDrag(PointerEvent& event) {
    if (Button* own = button.Get()) {
        own->SetInteractable(false);
    }
    // Cancels a countdown left by a drag that has just ended, which would otherwise switch the
    // button on in the middle of this one.
    reenableIn = 0;
    if (std::optional<glm::vec3> point = PointerPoint(event.position)) {
        // Grabbed at (90, 45) with the button at (100, 50), the offset is (10, 5); a finger at
        // (200, 45) then puts the button at (210, 50), without a jump at the start.
        deltaVector = GetObject().transform.LocalPosition() - *point;
    }
}

void DebugMenuButton::OnDrag(PointerEvent& event) {
    if (std::optional<glm::vec3> point = PointerPoint(event.position)) {
        GetObject().transform.SetLocalPosition(*point + deltaVector);
    }
}

void DebugMenuButton::OnEndDrag(PointerEvent&) {
    // The release that ends the drag is handled in this frame; the button takes taps again from the next.
    reenableIn = 2;
}

void DebugMenuButton::Update() {
    // From 2, the first update leaves 1 and the second reaches 0 and switches the button on. At
    // rest the count stays 0, so the button is not switched on again each frame.
    if (reenableIn > 0 && --reenableIn == 0) {
        if (Button* own = button.Get()) {
            own->SetInteractable(true);
        }
    }
}

} // namespace zorvan

#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

class Button;

/// The debug overlay's button, dragged about by the finger with the offset it was grabbed at; the release of a
/// drag is no tap. It hides its parent the moment it is made, so the overlay cannot be reached in this build.
class DebugMenuButton : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    /// The button on this object when not set.
    Ref<Button> button;
    /// From the finger to the button at the start of a drag.
    glm::vec3 deltaVector{0};

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<DebugMenuButton>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    /// The pointer in the parent's plane, where the button's position lives.
    std::optional<glm::vec3> PointerPoint(glm::vec2 screen) const;
    /// Frames until the button takes taps again after a drag; 0 when nothing is pending.
    int reenableIn = 0;
};

} // namespace zorvan

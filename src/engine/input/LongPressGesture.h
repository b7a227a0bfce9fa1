#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// A press held on its object for `duration` seconds (real time) raises `onLongPress` once, while the pointer is
/// within `allowedMovement` screen pixels of where it went down. With `cancelOnMove` a press that strays further
/// at any moment is spent; without it only the place at the moment the time is up counts.
class LongPressGesture : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float duration = 0.6f;
    float allowedMovement = 10;
    bool cancelOnMove = true;
    Delegate<glm::vec2> onPress;
    Delegate<glm::vec2> onLongPress;
    Delegate<glm::vec2> onRelease;

    bool IsPressed() const { return pressed; }
    /// The present press has raised its long press.
    bool Fired() const { return fired; }
    /// The present press moved too far, or its pointer went away.
    bool Cancelled() const { return cancelled; }
    /// Seconds since the press, while it lasts.
    double Elapsed() const;
    glm::vec2 PressPosition() const { return start; }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static void Reflect(TypeBuilder<LongPressGesture>& type);

protected:
    void Update() override;
    void OnDisable() override;

private:
    bool pressed = false;
    bool fired = false;
    bool cancelled = false;
    int pointerId = 0;
    glm::vec2 start{0};
    double pressTime = 0;
};

} // namespace zorvan

#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

/// A press and release on its object, no further than `maxDistance` screen pixels apart and, when `maxDuration`
/// is above 0, within that many seconds (real time), raises `onTap` with the release point. A press that a
/// `LongPressGesture` on the same object has taken is no tap.
class TapGesture : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    float maxDistance = 10;
    float maxDuration = 0;
    Delegate<glm::vec2> onTap;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    static void Reflect(TypeBuilder<TapGesture>& type);

protected:
    void OnDisable() override { pressed = false; }

private:
    bool pressed = false;
    int pointerId = 0;
    glm::vec2 start{0};
    double pressTime = 0;
};

} // namespace zorvan

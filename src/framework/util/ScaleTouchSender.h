#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/vec2.hpp>

#include <map>

namespace zorvan {

/// Watches a two-finger gesture on its object and logs whether the fingers move apart ("Zoom +++") or together
/// ("Zoom ---"). With one finger, or three, it does nothing.
class ScaleTouchSender : public Component, public PointerDownHandler, public PointerUpHandler, public DragHandler {
public:
    float cachedDistance = 0;
    float currentDistance = 0;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ScaleTouchSender>&) {}

private:
    float Distance() const;

    /// The fingers on the object now, by pointer.
    std::map<int, glm::vec2> touches;
};

} // namespace zorvan

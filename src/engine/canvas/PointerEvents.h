#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>

namespace zorvan {

/// One pointer (a finger, or the mouse) as the event system tracks it. Positions are screen pixels, y down.
struct PointerEvent {
    int pointerId = 0;
    glm::vec2 position{0};
    glm::vec2 delta{0};
    glm::vec2 pressPosition{0};
    glm::vec2 scrollDelta{0};
    /// What was hit when the pointer went down, and the handlers chosen then.
    Ref<Object> pressRaycast;
    Ref<Object> pointerPress;
    Ref<Object> pointerDrag;
    /// What the pointer is over now.
    Ref<Object> pointerEnter;
    Ref<Object> currentRaycast;
    bool dragging = false;
    bool eligibleForClick = false;
    /// Seconds of unscaled time at the press.
    double pressTime = 0;
    int clickCount = 0;
    /// A handler may mark the event used; nothing further up the tree sees it then.
    bool used = false;
    /// The pointer went away without a release (focus lost, touch cancelled): set on its last up and end-drag.
    bool cancelled = false;
};

// Receivers of pointer events. A component implements the ones it handles; an event goes to the nearest object,
// from the hit one upwards, that has a receiver of its kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};
class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};
class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};
class BeginDragHandler {
public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& event) = 0;
};
class DragHandler {
public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(PointerEvent& event) = 0;
};
class EndDragHandler {
public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};
class DropHandler {
public:
    virtual ~DropHandler() = default;
    virtual void OnDrop(PointerEvent& event) = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

/// The first enabled component of `object` that receives events of kind H, or null.
template <typename H>
H* FindHandler(const Object& object) {
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<H*>(component.get()); handler && component->IsActiveAndEnabled()) {
            return handler;
        }
    }
    return nullptr;
}

/// The nearest object from `object` upwards with a receiver of kind H.
template <typename H>
Object* FindHandlerObject(Object* object) {
    for (Object* node = object; node; node = node->Parent()) {
        if (FindHandler<H>(*node)) {
            return node;
        }
    }
    return nullptr;
}

} // namespace zorvan

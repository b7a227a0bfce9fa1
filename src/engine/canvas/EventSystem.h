#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Delegate.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace zorvan {

class World;
class Graphic;

/// Turns raw pointer input into events on the canvas objects under the pointer: down, up, click, enter, exit,
/// begin-drag, drag, drop (before end-drag) and scroll. The host feeds it in screen pixels; the topmost hit graphic
/// (highest canvas order, then last drawn) takes the event, which goes up to the nearest receiver of its kind.
class EventSystem {
public:
    explicit EventSystem(World& world);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    static EventSystem* Current();

    void PointerDown(int pointerId, glm::vec2 position);
    void PointerMove(int pointerId, glm::vec2 position);
    void PointerUp(int pointerId, glm::vec2 position);
    /// The pointer went away without a release (focus lost, touch cancelled): ends drags, raises no click.
    void PointerCancel(int pointerId);
    void CancelAll();
    void Scroll(glm::vec2 position, glm::vec2 delta);

    /// The graphics under `position`, topmost first.
    std::vector<Graphic*> RaycastAll(glm::vec2 position) const;
    Object* Raycast(glm::vec2 position) const;

    /// With multi-touch off, only the first finger down counts until it is lifted.
    bool multiTouchEnabled = true;
    /// Screen pixels a press must move before it becomes a drag.
    float dragThreshold = 10;
    /// Raised for every accepted pointer-down anywhere on the screen, hit or not.
    Delegate<glm::vec2> onAnyPointerDown;

    bool IsPointerDown(int pointerId) const { return pointers.count(pointerId) != 0; }
    const PointerEvent* Pointer(int pointerId) const;
    /// The pointer down with the lowest id: the mouse, else the first finger; null when none is down.
    const PointerEvent* PrimaryPointer() const { return pointers.empty() ? nullptr : &pointers.begin()->second; }

private:
    bool Accepts(int pointerId) const;
    void UpdateHover(PointerEvent& pointer, Object* hit);

    World& world;
    std::map<int, PointerEvent> pointers;
    PointerEvent hover; // the mouse while no button is down
};

} // namespace zorvan

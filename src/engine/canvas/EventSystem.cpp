/*
 * Turns raw pointer input into events on the objects under the pointer. PointerDown stores a
 * PointerEvent by pointer id, PointerMove updates it and may start a drag, and PointerUp or
 * PointerCancel removes it and sends the closing events. RaycastAll picks the targets, Raise
 * delivers to the nearest object with a matching receiver, and UpdateHover keeps enter and exit in
 * step. Pointer 0 can also hover without being pressed, and that state is kept apart in hover.
 * Handlers may destroy objects, so targets are held as Refs and tested again between calls.
 */
#include "engine/canvas/EventSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {
namespace {

// The system built last is the current one. Destroying an older one leaves it alone; destroying
// the current one leaves null and does not bring the older one back.
EventSystem* current = nullptr;

// Every receiver of the kind on the nearest object hears the event, in component order, so that a control (a
// toggle) acts before the components placed after it see the same click.
template <typename H, typename Call>
Object* Raise(Object* target, PointerEvent& event, Call call) {
    // Null means that no receiver was found or that the receiver was destroyed while handling the
    // event. An object whose receivers are all disabled is still returned.
    Object* receiver = FindHandlerObject<H>(target);
    if (!receiver) {
        return nullptr;
    }
    Ref<Object> alive(receiver);
    // Collected before any call, because a handler may add or remove components and so invalidate
    // a loop over Components().
    std::vector<Ref<Component>> handlers;
    for (const auto& component : receiver->Components()) {
        if (dynamic_cast<H*>(component.get())) {
            handlers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& entry : handlers) {
        Component* component = entry.Get();
        if (!alive || !component || !component->IsActiveAndEnabled()) {
            continue;
        }
        H* handler = dynamic_cast<H*>(component);
        receiver->GetWorld().Guard(*component, "pointer event", [&] { call(*handler, event); });
    }
    return alive.Get();
}

} // namespace

EventSystem::EventSystem(World& world) : world(world) {
    current = this;
}

EventSystem::~EventSystem() {
    if (current == this) {
        current = nullptr;
    }
}

EventSystem* EventSystem::Current() {
    return current;
}

const PointerEvent* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

// Follows the same hierarchy order as CanvasRenderer, so that what is drawn on top is hit first.
// Group alpha plays no part in this walk.
std::vector<Graphic*> EventSystem::RaycastAll(glm::vec2 position) const {
    struct Hit {
        Graphic* graphic;
        int order;
        size_t drawIndex;
    };
    std::vector<Hit> hits;
    size_t drawIndex = 0;
    auto visit = [&](auto& self, Object& node, Canvas* canvas) -> void {
        if (!node.ActiveSelf() || node.IsDestroying()) {
            return;
        }
        if (Canvas* own = node.GetComponent<Canvas>()) {
            if (!own->Enabled()) {
                return;
            }
            canvas = own;
        }
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            // Counts every component, graphic or not; only the relative order matters for sorting.
            ++drawIndex;
            if (!graphic || !canvas || !graphic->raycastTarget || !graphic->IsActiveAndEnabled()) {
                continue;
            }
            glm::vec2 point = canvas->ScreenToCanvas(position);
            // Canvas units serve directly as world coordinates on the plane z = 0, with the origin
            // at the screen's centre.
            glm::vec3 world(point, 0);
            glm::vec3 local = node.transform.InverseTransformPoint(world);
            if (!graphic->HitTest({local.x, local.y}) || !ClipRect::Visible(node, world) ||
                !CanvasGroup::BlocksRaycasts(node)) {
                continue;
            }
            hits.push_back({graphic, canvas->EffectiveSortingOrder(), drawIndex});
        }
        for (Object* child : node.Children()) {
            self(self, *child, canvas);
        }
    };
    world.ForEachRoot([&](Object& root) { visit(visit, root, nullptr); });
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // A higher sorting order comes first, and within one order the graphic drawn later. Orders
        // 0, 5, 5 with draw indices 9, 2, 4 come out as (5, 4), (5, 2), (0, 9).
        return a.order != b.order ? a.order > b.order : a.drawIndex > b.drawIndex;
    });
    std::vector<Graphic*> result;
    for (const Hit& hit : hits) {
        result.push_back(hit.graphic);
    }
    return result;
}

Object* EventSystem::Raycast(glm::vec2 position) const {
    auto hits = RaycastAll(position);
    return hits.empty() ? nullptr : &hits.front()->GetObject();
}

// With multi-touch off, a second finger is refused while another is down, but an id that is
// already held is accepted. A refused pointer is never stored, so its release does nothing.
bool EventSystem::Accepts(int pointerId) const {
    return multiTouchEnabled || pointers.empty() || pointers.count(pointerId);
}

// Moving from leaf C in A > B > C to D in A > D exits C and then B, and enters D; the shared
// ancestor A hears nothing. A null hit exits the whole old chain.
void EventSystem::UpdateHover(PointerEvent& pointer, Object* hit) {
    if (pointer.pointerEnter.Get() == hit) {
        return;
    }
    // Exit what is no longer under the pointer, deepest first, then enter the new chain from the top down.
    std::vector<Object*> oldChain, newChain;
    for (Object* node = pointer.pointerEnter.Get(); node; node = node->Parent()) {
        oldChain.push_back(node);
    }
    for (Object* node = hit; node; node = node->Parent()) {
        newChain.push_back(node);
    }
    std::vector<Ref<Object>> exits, enters;
    for (Object* node : oldChain) {
        if (std::find(newChain.begin(), newChain.end(), node) == newChain.end()) {
            exits.emplace_back(node);
        }
    }
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        if (std::find(oldChain.begin(), oldChain.end(), *it) == oldChain.end()) {
            enters.emplace_back(*it);
        }
    }
    // Set before the handlers run, so that they see the new target in the event.
    pointer.pointerEnter = Ref<Object>(hit);
    for (auto& node : exits) {
        if (node) {
            if (auto* handler = FindHandler<PointerExitHandler>(*node)) {
                handler->OnPointerExit(pointer);
            }
        }
    }
    for (auto& node : enters) {
        if (node) {
            if (auto* handler = FindHandler<PointerEnterHandler>(*node)) {
                handler->OnPointerEnter(pointer);
            }
        }
    }
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    if (!Accepts(pointerId)) {
        return;
    }
    PointerEvent& pointer = pointers[pointerId];
    // A repeated press with the same id starts from a fresh event, with nothing kept from the
    // earlier press.
    pointer = PointerEvent{};
    pointer.pointerId = pointerId;
    pointer.position = pointer.pressPosition = position;
    pointer.pressTime = world.time.unscaledTime;
    // Raised before the raycast, so objects that listeners show or hide here already count when
    // the target is chosen.
    onAnyPointerDown.Invoke(position);
    Object* hit = Raycast(position);
    pointer.currentRaycast = pointer.pressRaycast = Ref<Object>(hit);
    UpdateHover(pointer, hit);
    pointer.eligibleForClick = true;
    Object* pressed = Raise<PointerDownHandler>(hit, pointer, [](auto& h, auto& e) { h.OnPointerDown(e); });
    // Without a down receiver, the click receiver takes the press.
    pointer.pointerPress = Ref<Object>(pressed ? pressed : FindHandlerObject<PointerClickHandler>(hit));
    // Only remembered here; the drag itself begins in PointerMove once the pointer has travelled
    // dragThreshold.
    pointer.pointerDrag = Ref<Object>(FindHandlerObject<DragHandler>(hit));
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) {
        // Only pointer 0 hovers without a press; moves of other ids that are not held are dropped.
        if (pointerId == 0) {
            hover.delta = position - hover.position;
            hover.position = position;
            UpdateHover(hover, Raycast(position));
        }
        return;
    }
    PointerEvent& pointer = it->second;
    pointer.delta = position - pointer.position;
    pointer.position = position;
    Object* hit = Raycast(position);
    pointer.currentRaycast = Ref<Object>(hit);
    // Measured from the press position, not from the last move, so slow movement adds up. Starting
    // a drag gives up the click for good, even if the pointer returns to where it was pressed.
    if (!pointer.dragging && pointer.pointerDrag && glm::distance(pointer.pressPosition, position) >= dragThreshold) {
        pointer.dragging = true;
        pointer.eligibleForClick = false;
        Raise<BeginDragHandler>(pointer.pointerDrag.Get(), pointer, [](auto& h, auto& e) { h.OnBeginDrag(e); });
    }
    // Also true on the move that began the drag, so OnDrag follows OnBeginDrag at once. The target
    // is tested again because OnBeginDrag may have destroyed it.
    if (pointer.dragging && pointer.pointerDrag) {
        Raise<DragHandler>(pointer.pointerDrag.Get(), pointer, [](auto& h, auto& e) { h.OnDrag(e); });
    }
    // A finger that is down enters and leaves what it passes over too, after the drag has begun, so that a drop
    // target under what is dragged can light up.
    UpdateHover(pointer, hit);
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) {
        return;
    }
    // Copied and erased before any event goes out, so handlers find the pointer already released
    // and a nested CancelAll cannot end it a second time.
    PointerEvent pointer = it->second;
    pointers.erase(it);
    pointer.delta = position - pointer.position;
    pointer.position = position;
    Object* hit = Raycast(position);
    pointer.currentRaycast = Ref<Object>(hit);
    Raise<PointerUpHandler>(pointer.pointerPress.Get(), pointer, [](auto& h, auto& e) { h.OnPointerUp(e); });
    Object* clickTarget = FindHandlerObject<PointerClickHandler>(hit);
    // A click needs press and release to lead to the same object: pressing one button and
    // releasing over another clicks neither.
    if (pointer.eligibleForClick && clickTarget && clickTarget == pointer.pointerPress.Get()) {
        pointer.clickCount = 1;
        Raise<PointerClickHandler>(clickTarget, pointer, [](auto& h, auto& e) { h.OnPointerClick(e); });
    }
    if (pointer.dragging) {
        // The drop target hears of the drop before the dragged object's drag ends, so state that
        // OnEndDrag clears is still there for OnDrop. The drop is sent even if the dragged object
        // is gone.
        Raise<DropHandler>(hit, pointer, [](auto& h, auto& e) { h.OnDrop(e); });
        if (pointer.pointerDrag) {
            Raise<EndDragHandler>(pointer.pointerDrag.Get(), pointer, [](auto& h, auto& e) { h.OnEndDrag(e); });
        }
    }
    if (pointerId == 0) {
        // The hover state takes over what the press had entered, so objects still under the
        // pointer get no second enter. Other ids leave everything, as they have no position once
        // lifted.
        hover.pointerEnter = pointer.pointerEnter;
        hover.position = position;
        UpdateHover(hover, hit);
    } else {
        UpdateHover(pointer, nullptr);
    }
}

// Closes the press and any running drag with cancelled set, but sends neither a click nor a drop.
// Receivers of OnPointerUp and OnEndDrag can tell the two endings apart by that flag.
void EventSystem::PointerCancel(int pointerId) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) {
        return;
    }
    PointerEvent pointer = it->second;
    pointers.erase(it);
    pointer.cancelled = true;
    Raise<PointerUpHandler>(pointer.pointerPress.Get(), pointer, [](auto& h, auto& e) { h.OnPointerUp(e); });
    if (pointer.dragging && pointer.pointerDrag) {
        Raise<EndDragHandler>(pointer.pointerDrag.Get(), pointer, [](auto& h, auto& e) { h.OnEndDrag(e); });
    }
    UpdateHover(pointer, nullptr);
}

void EventSystem::CancelAll() {
    // Takes the first entry afresh each time, because handlers may change the map. PointerCancel
    // erases its entry before raising events, so each pass removes one.
    while (!pointers.empty()) {
        PointerCancel(pointers.begin()->first);
    }
}

void EventSystem::Scroll(glm::vec2 position, glm::vec2 delta) {
    // A temporary event that is not stored among the pointers, so scrolling does not disturb a
    // press, a drag or the hover state.
    PointerEvent pointer;
    pointer.position = position;
    pointer.scrollDelta = delta;
    Raise<ScrollHandler>(Raycast(position), pointer, [](auto& h, auto& e) { h.OnScroll(e); });
}

} // namespace zorvan

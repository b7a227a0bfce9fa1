/*
 * Scrolls by changing the content's anchored position, with the view and the content both measured
 * in the space of the content's parent. Drag and wheel handlers and the scrollbars' listeners set
 * that position directly, while LateUpdate adds the spring and inertia and measures the speed of a
 * drag. These paths end in ReportIfMoved, which compares position and sizes with those last
 * reported, then updates the scrollbars and notifies listeners. CalculateOffset supplies the
 * limits: it returns the correction that would bring the content back to its nearest allowed
 * place.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/EventSystem.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/ScreenPoint.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zorvan {
namespace {

// A critically damped spring towards `target`, as the content springs back.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float deltaTime) {
    // Keeps the division below finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x), so the motion stays stable on long frames. With smoothTime 0.1 and a
    // frame of 0.02 s, x is 0.4 and decay about 0.67; content at rest 100 from its target lands
    // about 93.8 away.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * deltaTime;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0;
    }
    return result;
}

// Pulling past the end meets more resistance the further it goes, never reaching a whole view.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) {
        return 0;
    }
    // Pulling 100 past the end of a 400 view yields about 48. The result keeps the sign of the
    // pull.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1 : 1);
}

} // namespace

std::optional<ScrollRect::MovementType> EnumText<ScrollRect::MovementType>::Parse(std::string_view text) {
    if (text == "Unrestricted")
        return ScrollRect::MovementType::Unrestricted;
    if (text == "Elastic")
        return ScrollRect::MovementType::Elastic;
    if (text == "Clamped")
        return ScrollRect::MovementType::Clamped;
    return std::nullopt;
}

void ScrollRect::Reflect(TypeBuilder<ScrollRect>& type) {
    type.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("elasticity", &ScrollRect::elasticity)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        .Field("onValueChanged", &ScrollRect::onValueChanged);
}

void ScrollRect::Awake() {
    // Guarantees the rectangle that ViewRect falls back on when no viewport is set.
    GetObject().GetOrAddComponent<RectTransform>();
}

void ScrollRect::OnEnable() {
    if (EventSystem* events = EventSystem::Current()) {
        Ref<ScrollRect> self(this);
        // A touch on a moving list stops it, as a finger on a spinning wheel does.
        pointerDownListener = events->onAnyPointerDown.AddListener([self](glm::vec2 screen) {
            ScrollRect* scroll = self.Get();
            RectTransform* view = scroll ? scroll->ViewRect() : nullptr;
            if (!view || !scroll->IsActiveAndEnabled()) {
                return;
            }
            if (auto local = ScreenToLocal(view->GetObject(), screen); local && view->GetRect().Contains(*local)) {
                // Clears only the speed; content beyond an elastic end is still drawn back by
                // LateUpdate.
                scroll->StopMovement();
            }
        });
    }
    Ref<ScrollRect> self(this);
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        // Remembers which bar was subscribed to, so OnDisable unsubscribes from that one even if
        // the public field has been pointed elsewhere. A bar assigned while enabled is not
        // listened to until the next OnEnable.
        listenedHorizontal = horizontalScrollbar;
        horizontalListener = bar->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* scroll = self.Get()) {
                scroll->SetNormalizedPosition(value, 0);
            }
        });
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        listenedVertical = verticalScrollbar;
        verticalListener = bar->onValueChanged.AddListener([self](float value) {
            if (ScrollRect* scroll = self.Get()) {
                scroll->SetNormalizedPosition(value, 1);
            }
        });
    }
    // Differs from any laid-out size of zero or more, so the next ReportIfMoved sends a report
    // even if nothing moved.
    reportedContentSize = glm::vec2(-1);
}

void ScrollRect::OnDisable() {
    if (EventSystem* events = EventSystem::Current(); events && pointerDownListener) {
        events->onAnyPointerDown.RemoveListener(pointerDownListener);
    }
    pointerDownListener = 0;
    if (Scrollbar* bar = listenedHorizontal.Get()) {
        bar->onValueChanged.RemoveListener(horizontalListener);
    }
    if (Scrollbar* bar = listenedVertical.Get()) {
        bar->onValueChanged.RemoveListener(verticalListener);
    }
    listenedHorizontal = listenedVertical = nullptr;
    // Ends a drag in progress: later OnDrag calls do nothing until a new OnBeginDrag.
    dragging = false;
    velocity = glm::vec2(0);
}

RectTransform* ScrollRect::ViewRect() {
    if (RectTransform* rect = viewport.Get()) {
        return rect;
    }
    return GetObject().GetComponent<RectTransform>();
}

namespace {

// Gives the axis-aligned box around the four corners, which also covers a rectangle rotated or
// flipped relative to `space`. A null `space` means world space.
ScrollRect::Bounds BoundsIn(const RectTransform& rect, const Object* space) {
    glm::vec3 corners[4];
    rect.WorldCorners(corners);
    ScrollRect::Bounds bounds{glm::vec2(std::numeric_limits<float>::max()),
                              glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec3 corner : corners) {
        glm::vec2 local = space ? glm::vec2(space->transform.InverseTransformPoint(corner)) : glm::vec2(corner);
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    return bounds;
}

} // namespace

ScrollRect::Bounds ScrollRect::ContentBounds() {
    RectTransform* rect = content.Get();
    if (!rect) {
        return {};
    }
    Bounds bounds = BoundsIn(*rect, rect->GetObject().Parent());
    // Content smaller than the view sits in it by its pivot, as if it filled the view.
    Bounds view = ViewBounds();
    // Widening makes the box at least as large as the view. Content 300 high in a 400 view has an
    // excess of 100; with pivot y 1 its bottom is lowered by 100 and its top stays, so top-aligned
    // content counts as being in place.
    glm::vec2 excess = view.Size() - bounds.Size();
    for (int axis = 0; axis < 2; ++axis) {
        if (excess[axis] > 0) {
            bounds.min[axis] -= excess[axis] * rect->pivot[axis];
            bounds.max[axis] += excess[axis] * (1 - rect->pivot[axis]);
        }
    }
    return bounds;
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
    RectTransform* view = ViewRect();
    RectTransform* rect = content.Get();
    if (!view || !rect) {
        return {};
    }
    // Content moves in its parent's space, so differences between these bounds can be added
    // straight to its anchored position.
    return BoundsIn(*view, rect->GetObject().Parent());
}

float ScrollRect::VisibleFraction(int axis) {
    Bounds box = ContentBounds();
    float size = box.Size()[axis];
    // A view of 400 over content of 1000 gives 0.4. Content that fits gives 1, because
    // ContentBounds has widened it to the view.
    return size > 0 ? std::clamp(ViewBounds().Size()[axis] / size, 0.0f, 1.0f) : 1.0f;
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) {
    glm::vec2 offset(0);
    if (movementType == MovementType::Unrestricted) {
        return offset;
    }
    Bounds box = ContentBounds();
    Bounds view = ViewBounds();
    // `delta` is a move not yet made. With the view at 0 to 400 and the content at 0 to 1000, a
    // delta of 30 opens a gap at the left and returns -30, while -650 leaves the right edge at 350
    // and returns 50. ContentBounds is never narrower than the view, so apart from rounding just
    // one edge per axis can be inside it.
    glm::vec2 min = box.min + delta;
    glm::vec2 max = box.max + delta;
    if (horizontal) {
        if (min.x > view.min.x) {
            offset.x = view.min.x - min.x;
        } else if (max.x < view.max.x) {
            offset.x = view.max.x - max.x;
        }
    }
    if (vertical) {
        if (max.y < view.max.y) {
            offset.y = view.max.y - max.y;
        } else if (min.y > view.min.y) {
            offset.y = view.min.y - min.y;
        }
    }
    return offset;
}

glm::vec2 ScrollRect::NormalizedPosition() {
    Bounds box = ContentBounds();
    Bounds view = ViewBounds();
    glm::vec2 result(0);
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = box.Size()[axis] - view.Size()[axis];
        // Nothing is hidden, so a ratio would divide by almost zero; the answer is 1 if the
        // content hangs out at the low side, otherwise 0.
        if (hidden <= 0.001f) {
            result[axis] = view.min[axis] > box.min[axis] + 0.001f ? 1.0f : 0.0f;
        } else {
            // A box from -150 to 850 behind a view from 0 to 400 hides 600, giving 150 / 600 =
            // 0.25. Content pulled past an end gives values below 0 or above 1.
            result[axis] = (view.min[axis] - box.min[axis]) / hidden;
        }
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 value) {
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* rect = content.Get();
    if (!rect) {
        return;
    }
    // Pending layout must be settled first, or the position would be worked out from an outdated
    // content size.
    LayoutRebuilder::RebuildIfNeeded(rect->GetObject());
    Bounds box = ContentBounds();
    Bounds view = ViewBounds();
    float hidden = box.Size()[axis] - view.Size()[axis];
    // Inverts NormalizedPosition: with 600 hidden and the view starting at 0, a value of 0.25 puts
    // the content's low edge at -150. The value is not clamped here.
    float wantedMin = view.min[axis] - value * hidden;
    glm::vec2 position = rect->anchoredPosition;
    position[axis] += wantedMin - box.min[axis];
    if (std::fabs(position[axis] - rect->anchoredPosition[axis]) > 0.01f) {
        rect->SetAnchoredPosition(position);
        // Otherwise a flick under way would carry the content off the place just set.
        velocity[axis] = 0;
    }
    ReportIfMoved();
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* rect = content.Get();
    if (!rect) {
        return;
    }
    // An axis that does not scroll keeps its present coordinate, whatever the caller asked for.
    // Limits are the caller's business.
    if (!horizontal) {
        position.x = rect->anchoredPosition.x;
    }
    if (!vertical) {
        position.y = rect->anchoredPosition.y;
    }
    if (position != rect->anchoredPosition) {
        rect->SetAnchoredPosition(position);
    }
    ReportIfMoved();
}

// Measured in the parent because the parent stays still while the content moves; in the content's
// own space each move would shift the reading.
std::optional<glm::vec2> ScrollRect::PointerInContentParent(glm::vec2 screen) {
    RectTransform* rect = content.Get();
    Object* parent = rect ? rect->GetObject().Parent() : nullptr;
    return parent ? ScreenToLocal(*parent, screen) : std::nullopt;
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    RectTransform* rect = content.Get();
    auto local = PointerInContentParent(event.position);
    if (!IsActiveAndEnabled() || !rect || !local) {
        return;
    }
    velocity = glm::vec2(0);
    // OnDrag works from this fixed pair of starting points instead of summing deltas, so neither
    // rounding errors nor the elastic resistance build up over a drag.
    pointerStart = *local;
    contentStart = rect->anchoredPosition;
    dragging = true;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    RectTransform* rect = content.Get();
    auto local = PointerInContentParent(event.position);
    if (!dragging || !IsActiveAndEnabled() || !rect || !local) {
        return;
    }
    glm::vec2 position = contentStart + (*local - pointerStart);
    glm::vec2 offset = CalculateOffset(position - rect->anchoredPosition);
    // This places the content exactly at its limit; the elastic case then lets it out again by the
    // reduced distance. A pull 100 too far in a 400 view has offset -100 and ends about 48 past
    // the edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) {
                position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
            }
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    // The velocity measured during the drag is left in place, and LateUpdate continues the flick
    // from it.
    dragging = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    RectTransform* rect = content.Get();
    if (!IsActiveAndEnabled() || !rect) {
        return;
    }
    // The wheel turned away from the player (positive) shows what is above, so the content goes down.
    glm::vec2 delta(event.scrollDelta.x, -event.scrollDelta.y);
    // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel
    // still scrolls a vertical list: a delta of (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) {
            delta.y = delta.x;
        }
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) {
            delta.x = delta.y;
        }
        delta.y = 0;
    }
    glm::vec2 position = rect->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may overshoot here, and LateUpdate springs it back.
    if (movementType == MovementType::Clamped) {
        position += CalculateOffset(position - rect->anchoredPosition);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* rect = content.Get();
    if (!rect) {
        return;
    }
    // Limits are taken after layout, so content that has grown or shrunk is judged by its new size
    // this frame.
    LayoutRebuilder::RebuildIfNeeded(rect->GetObject());
    float dt = static_cast<float>(GetWorld().time.unscaledDeltaTime);
    glm::vec2 offset = CalculateOffset(glm::vec2(0));
    if (!dragging && dt > 0 && (offset != glm::vec2(0) || velocity != glm::vec2(0))) {
        glm::vec2 position = rect->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // The spring starts from the current velocity, so a flick that runs past the end slows
            // and returns without a jolt. The axes are independent: one may spring while the other
            // glides.
            if (movementType == MovementType::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                // Speeds below one unit per second are cut to zero so that the motion comes to
                // rest.
                if (std::fabs(speed) < 1) {
                    speed = 0;
                }
                velocity[axis] = speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate.
                // At 0.135 a speed of 1000 falls to about 961 after 0.02 s and to 135 after a
                // second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < 1) {
                    velocity[axis] = 0;
                }
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) {
            // Also brings clamped content back when a size change has left it outside, even at
            // zero speed.
            position += CalculateOffset(position - rect->anchoredPosition);
        }
        SetContentAnchoredPosition(position);
    }
    if (dragging && inertia && dt > 0) {
        glm::vec2 measured = (rect->anchoredPosition - previousPosition) / dt;
        // Blending smooths uneven pointer steps: a 0.02 s frame takes a fifth of the new reading,
        // one of 0.1 s or more all of it. Holding still before release lets the speed fade, so no
        // flick follows.
        velocity = glm::mix(velocity, measured, std::min(dt * 10, 1.0f));
    }
    // Must follow the measurement above, and is stored when not dragging too, so a drag's first
    // reading spans one frame only.
    previousPosition = rect->anchoredPosition;
    ReportIfMoved();
}

void ScrollRect::UpdateScrollbars() {
    glm::vec2 position = NormalizedPosition();
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->SetSize(VisibleFraction(0));
        // Set silently: a notification would return through the bar's listener to
        // SetNormalizedPosition, and a bar with steps would pull the content to its rounded value.
        bar->SetValueWithoutNotify(position.x);
    }
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        bar->SetSize(VisibleFraction(1));
        bar->SetValueWithoutNotify(position.y);
    }
}

void ScrollRect::ReportIfMoved() {
    RectTransform* rect = content.Get();
    RectTransform* view = ViewRect();
    if (!rect || !view) {
        return;
    }
    if (rect->anchoredPosition == reportedPosition && rect->Size() == reportedContentSize &&
        view->Size() == reportedViewSize) {
        return;
    }
    // Stored before anyone is told, so a listener that calls back into this object without
    // changing anything finds nothing new to report and the calls end.
    reportedPosition = rect->anchoredPosition;
    reportedContentSize = rect->Size();
    reportedViewSize = view->Size();
    UpdateScrollbars();
    onValueChanged.Invoke(NormalizedPosition());
}

} // namespace zorvan

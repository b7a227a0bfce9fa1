/*
 * Keeps a value and a handle size, both from 0 to 1, and shows them by moving the handle's anchors
 * inside its track. Presses and drags become a fraction along the track, then a value passed to
 * SetValue; Set snaps it, ignores it if unchanged, redraws the handle and notifies if asked.
 * Direction matters only in PointerFraction and UpdateVisuals, so the arithmetic between them
 * always runs from the low end.
 */
#include "engine/canvas/Scrollbar.h"

#include "engine/canvas/ScreenPoint.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

std::optional<Scrollbar::Direction> EnumText<Scrollbar::Direction>::Parse(std::string_view text) {
    if (text == "LeftToRight")
        return Scrollbar::Direction::LeftToRight;
    if (text == "RightToLeft")
        return Scrollbar::Direction::RightToLeft;
    if (text == "BottomToTop")
        return Scrollbar::Direction::BottomToTop;
    if (text == "TopToBottom")
        return Scrollbar::Direction::TopToBottom;
    return std::nullopt;
}

void Scrollbar::Reflect(TypeBuilder<Scrollbar>& type) {
    type.Base<Selectable>()
        .Field("handleRect", &Scrollbar::handleRect)
        .Field("direction", &Scrollbar::direction)
        .Field("numberOfSteps", &Scrollbar::numberOfSteps)
        .Field("value", &Scrollbar::value)
        .Field("size", &Scrollbar::size)
        .Field("onValueChanged", &Scrollbar::onValueChanged)
        .Method("SetValue", &Scrollbar::SetValue);
}

void Scrollbar::Start() {
    // Fields may hold anything before this point; they are brought into range without notifying
    // listeners.
    value = Snap(value);
    size = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

float Scrollbar::Snap(float input) const {
    float clamped = std::clamp(input, 0.0f, 1.0f);
    if (numberOfSteps > 1) {
        float steps = static_cast<float>(numberOfSteps - 1);
        // Five steps leave four intervals, so 0.6 becomes round(2.4) / 4 = 0.5. With a count of
        // one or less the value is continuous.
        clamped = std::round(clamped * steps) / steps;
    }
    return clamped;
}

void Scrollbar::SetValue(float newValue) {
    Set(newValue, true);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

void Scrollbar::Set(float input, bool notify) {
    float snapped = Snap(input);
    if (snapped == value) {
        return;
    }
    value = snapped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(value);
    }
}

void Scrollbar::SetSize(float newSize) {
    float clamped = std::clamp(newSize, 0.0f, 1.0f);
    if (clamped != size) {
        size = clamped;
        UpdateVisuals();
    }
}

int Scrollbar::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

// The handle's anchors are fractions of its parent's rectangle, so the pointer has to be measured
// against that same rectangle.
RectTransform* Scrollbar::Track() const {
    if (RectTransform* handle = handleRect.Get()) {
        if (Object* parent = handle->GetObject().Parent()) {
            if (RectTransform* track = parent->GetComponent<RectTransform>()) {
                return track;
            }
        }
    }
    return GetObject().GetComponent<RectTransform>();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) {
        return;
    }
    int axis = Axis();
    // The handle travels over what its size leaves free: value 0.25 and size 0.2 start at 0.2, or
    // at 0.6 when reversed.
    float start = value * (1 - size);
    if (Reversed()) {
        start = 1 - start - size;
    }
    glm::vec2 low(0), high(1);
    low[axis] = start;
    high[axis] = start + size;
    handle->anchorMin = low;
    handle->anchorMax = high;
    handle->ApplyTree();
}

std::optional<float> Scrollbar::PointerFraction(const PointerEvent& event) const {
    RectTransform* track = Track();
    if (!track) {
        return std::nullopt;
    }
    auto local = ScreenToLocal(track->GetObject(), event.position);
    RectTransform::Rect area = track->GetRect();
    int axis = Axis();
    if (!local || area.size[axis] <= 0) {
        return std::nullopt;
    }
    // Not clamped, so a pointer beyond the track gives less than 0 or more than 1.
    float fraction = ((*local)[axis] - area.min[axis]) / area.size[axis];
    return Reversed() ? 1 - fraction : fraction;
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    auto at = PointerFraction(event);
    if (!IsInteractable() || !at) {
        return;
    }
    float start = value * (1 - size);
    if (*at >= start && *at <= start + size) {
        // Remembering where the handle was gripped keeps it from jumping when the drag begins.
        grabOffset = *at - start;
        return;
    }
    // A press beside the handle moves it one page towards the press.
    grabOffset = size * 0.5f;
    // Converts one handle length into value units: size 0.2 gives 0.2 / 0.8 = 0.25, which shifts
    // the handle by 0.2. A size of 0 or 1 uses a fixed step.
    float page = size > 0 && size < 1 ? size / (1 - size) : 0.1f;
    SetValue(value + (*at < start ? -page : page));
}

void Scrollbar::OnBeginDrag(PointerEvent& event) {
    if (IsInteractable()) {
        OnDrag(event);
    }
}

void Scrollbar::OnDrag(PointerEvent& event) {
    auto at = PointerFraction(event);
    // A handle that fills the track has no room to move, and the division below would be by zero.
    if (!IsInteractable() || !at || size >= 1) {
        return;
    }
    // Gripped 0.1 into a handle of size 0.2, a pointer at 0.7 gives 0.6 / 0.8 = 0.75.
    SetValue((*at - grabOffset) / (1 - size));
}

} // namespace zorvan

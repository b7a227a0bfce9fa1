/*
 * Maps a pointer position on a track to a value, and the value back to the anchors of a fill and a
 * handle. Code and pointer input both end in `Set`, which clamps, stores, redraws and then
 * reports. Pointer input gets there from `UpdateDrag` through `SetNormalizedValue`, so dragging
 * works in fractions and the range matters only at the last step. `direction` is split into an
 * axis and a reversal, which drawing and dragging apply in the same way so that the handle follows
 * the pointer.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/ScreenPoint.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

std::optional<Slider::Direction> EnumText<Slider::Direction>::Parse(std::string_view text) {
    if (text == "LeftToRight")
        return Slider::Direction::LeftToRight;
    if (text == "RightToLeft")
        return Slider::Direction::RightToLeft;
    if (text == "BottomToTop")
        return Slider::Direction::BottomToTop;
    if (text == "TopToBottom")
        return Slider::Direction::TopToBottom;
    return std::nullopt;
}

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::Awake() {
    Selectable::Awake();
    // `std::clamp` needs a low bound that is not above the high one, so a swapped pair is put in
    // order before the first clamp.
    if (maxValue < minValue) {
        std::swap(minValue, maxValue);
    }
    value = ClampValue(value);
}

void Slider::Start() {
    UpdateVisuals();
}

void Slider::SetRange(float low, float high) {
    minValue = std::min(low, high);
    maxValue = std::max(low, high);
    // The old value is clamped to the new range and a change is reported: 8 under a range of 0 to
    // 5 becomes 5.
    Set(value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float input) const {
    float clamped = std::clamp(input, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

void Slider::Set(float input, bool notify) {
    float clamped = ClampValue(input);
    // An unchanged value is redrawn but not reported: `SetRange` may have moved the bounds, which
    // shifts the handle even though the value stays.
    if (clamped == value) {
        UpdateVisuals();
        return;
    }
    value = clamped;
    UpdateVisuals();
    if (notify) {
        onValueChanged.Invoke(clamped);
    }
}

float Slider::NormalizedValue() const {
    // An empty range would divide by zero and gives 0 instead; 15 between 10 and 20 gives 0.5.
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + std::clamp(fraction, 0.0f, 1.0f) * (maxValue - minValue));
}

int Slider::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Slider::Reversed() const {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

RectTransform* Slider::Track() const {
    // The handle's parent is preferred, then the fill's; without either, the slider's own
    // rectangle serves.
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (RectTransform* rect = part.Get()) {
            if (Object* parent = rect->GetObject().Parent()) {
                if (RectTransform* track = parent->GetComponent<RectTransform>()) {
                    return track;
                }
            }
        }
    }
    return GetObject().GetComponent<RectTransform>();
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    int axis = Axis();
    if (RectTransform* fill = fillRect.Get()) {
        glm::vec2 low(0), high(1);
        if (Reversed()) {
            // With `n` at 0.25 a reversed fill spans 0.75 to 1, growing from the far end.
            low[axis] = 1 - n;
        } else {
            high[axis] = n;
        }
        fill->anchorMin = low;
        fill->anchorMax = high;
        fill->ApplyTree();
    }
    if (RectTransform* handle = handleRect.Get()) {
        glm::vec2 low(0), high(1);
        low[axis] = high[axis] = Reversed() ? 1 - n : n;
        handle->anchorMin = low;
        handle->anchorMax = high;
        handle->ApplyTree();
    }
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) {
        return;
    }
    grabOffset = glm::vec2(0);
    // Taking the handle itself keeps it where the finger holds it; a press on the track jumps to the press.
    if (RectTransform* handle = handleRect.Get()) {
        if (auto local = ScreenToLocal(handle->GetObject(), event.position)) {
            if (handle->GetRect().Contains(*local)) {
                // The value stays as it is until a drag starts; `UpdateDrag` then subtracts this
                // distance from the handle's centre.
                grabOffset = *local - handle->GetRect().Center();
                return;
            }
        }
    }
    UpdateDrag(event);
}

void Slider::OnBeginDrag(PointerEvent& event) {
    if (IsInteractable()) {
        UpdateDrag(event);
    }
}

void Slider::OnDrag(PointerEvent& event) {
    if (IsInteractable()) {
        UpdateDrag(event);
    }
}

void Slider::UpdateDrag(const PointerEvent& event) {
    RectTransform* track = Track();
    if (!track) {
        return;
    }
    auto local = ScreenToLocal(track->GetObject(), event.position);
    if (!local) {
        return;
    }
    RectTransform::Rect area = track->GetRect();
    int axis = Axis();
    if (area.size[axis] <= 0) {
        return;
    }
    // A track from -100 with length 200, a pointer at 60 and a grab offset of 10 give (50 + 100) /
    // 200 = 0.75, or 0.25 when reversed.
    float fraction = (((*local) - grabOffset)[axis] - area.min[axis]) / area.size[axis];
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    SetNormalizedValue(Reversed() ? 1 - fraction : fraction);
}

} // namespace zorvan

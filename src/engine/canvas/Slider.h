#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/Delegate.h"

namespace zorvan {

/// A value between `minValue` and `maxValue` chosen by dragging a handle along a track. `onValueChanged` reports
/// every change of the value, also one made by code, and a listener may set the value again from inside it: the
/// inner change is reported at once, before the outer report reaches later listeners.
class Slider : public Selectable, public BeginDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Stretched from the track's start to the value; optional.
    Ref<RectTransform> fillRect;
    /// Placed at the value; optional. Its parent is the track that the pointer is measured against.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Delegate<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float low, float high);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    /// Clamped to the range and, with whole numbers, rounded; a change is reported.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    /// The value as a fraction of the range, 0 to 1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<Slider>& type);

protected:
    void Awake() override;
    void Start() override;

private:
    float ClampValue(float input) const;
    void Set(float input, bool notify);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;
    RectTransform* Track() const;
    void UpdateDrag(const PointerEvent& event);

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    /// Where on the handle the pointer took it, so the handle does not jump under the finger.
    glm::vec2 grabOffset{0};
};

template <>
struct EnumText<Slider::Direction> {
    static std::optional<Slider::Direction> Parse(std::string_view text);
};

} // namespace zorvan

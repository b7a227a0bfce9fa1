#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/Delegate.h"

namespace zorvan {

/// A handle sliding in a track that shows how much of a scrolled content is in view (`size`) and where (`value`,
/// 0 to 1; for a vertical bar running bottom to top, 1 is the top). Dragging the handle or pressing the track beside
/// it changes the value and reports it.
class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    /// Whole positions the handle snaps to; 0 or 1 moves freely.
    int numberOfSteps = 0;
    Delegate<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float Size() const { return size; }
    /// The fraction of the track the handle covers, 0 to 1.
    void SetSize(float newSize);

    void OnPointerDown(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

    static void Reflect(TypeBuilder<Scrollbar>& type);

protected:
    void Start() override;

private:
    float Snap(float input) const;
    void Set(float input, bool notify);
    void UpdateVisuals();
    int Axis() const;
    bool Reversed() const;
    RectTransform* Track() const;
    std::optional<float> PointerFraction(const PointerEvent& event) const;

    float value = 0;
    float size = 0.2f;
    float grabOffset = 0;
};

template <>
struct EnumText<Scrollbar::Direction> {
    static std::optional<Scrollbar::Direction> Parse(std::string_view text);
};

} // namespace zorvan

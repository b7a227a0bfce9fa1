#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Scrollbar;

/// Moves a content rectangle inside a viewport by dragging and by the wheel. The content may be pulled past its
/// ends and springs back (`Elastic`), stop at them (`Clamped`) or go anywhere (`Unrestricted`); a flick goes on
/// with `inertia` and slows down by `decelerationRate` each second. The position is also a normalised pair, 0 to 1
/// per axis: 0 shows the left or bottom end of the content, 1 the right or top end. Every move of the content is
/// reported through `onValueChanged` with that pair. Times are real time.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    /// The visible area; the scroll rectangle's own when not set.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    /// Seconds the content takes to spring back into place.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The fraction of its speed a flick keeps after one second.
    float decelerationRate = 0.135f;
    /// Canvas units per notch of the wheel.
    float scrollSensitivity = 80;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    Delegate<glm::vec2> onValueChanged;

    glm::vec2 velocity{0};

    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = glm::vec2(0); }
    /// The viewport, or the scroll rectangle's own rectangle.
    RectTransform* ViewRect();

    glm::vec2 NormalizedPosition();
    void SetNormalizedPosition(glm::vec2 value);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetNormalizedPosition(float value, int axis);

    /// Moves the content to `position` (its anchored position), as a drag would; reports the move.
    void SetContentAnchoredPosition(glm::vec2 position);

    /// The content's and the viewport's rectangles in the space of the content's parent.
    struct Bounds {
        glm::vec2 min{0};
        glm::vec2 max{0};
        glm::vec2 Size() const { return max - min; }
    };
    Bounds ContentBounds();
    Bounds ViewBounds();
    /// How much of the content is in view along `axis`, 0 to 1, as a scroll bar's size.
    float VisibleFraction(int axis);

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ScrollRect>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// How far `delta` more would leave the content outside where it may be, per axis.
    glm::vec2 CalculateOffset(glm::vec2 delta);
    std::optional<glm::vec2> PointerInContentParent(glm::vec2 screen);
    void UpdateScrollbars();
    void ReportIfMoved();

    bool dragging = false;
    glm::vec2 pointerStart{0};
    glm::vec2 contentStart{0};
    glm::vec2 previousPosition{0};
    glm::vec2 reportedPosition{-1e9f};
    glm::vec2 reportedContentSize{-1};
    glm::vec2 reportedViewSize{-1};
    int pointerDownListener = 0;
    int horizontalListener = 0;
    int verticalListener = 0;
    Ref<Scrollbar> listenedHorizontal;
    Ref<Scrollbar> listenedVertical;
};

template <>
struct EnumText<ScrollRect::MovementType> {
    static std::optional<ScrollRect::MovementType> Parse(std::string_view text);
};

} // namespace zorvan

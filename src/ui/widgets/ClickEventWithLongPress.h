#pragma once

#include "engine/canvas/PointerEvents.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

namespace zorvan {

class Image;

namespace Kerzo {

/// Tells a short tap from a long press on any interface object. A press released within 0.2 s is a tap, one held
/// past 0.6 s is a long press (raised at 0.6 s, not at release); one released in between raises nothing, and one
/// whose pointer moved more than 10 pixels raises nothing at all. Between the two thresholds an optional indicator
/// fills from 0 to 1. Times are real time, unscaled by the game's time scale.
class ClickEventWithLongPress : public Component, public PointerDownHandler {
public:
    Delegate<> onClick;
    Delegate<> onLongClick;
    /// Shown while a press is between the two thresholds; optional.
    Ref<Object> longPressObject;
    /// The indicator's fill; optional.
    Ref<Image> longPressFillImage;

    static constexpr float longclickThreshold = 0.6f;
    static constexpr float clickThreshold = 0.2f;
    static constexpr float draggingThreshold = 10.0f;

    /// Real time of the last press.
    double raiseTime = 0;
    /// Screen position of the last press.
    glm::vec2 startPos{0};
    /// The current press may no longer raise anything.
    bool pressCancel = false;
    /// The last press began here and has not been released yet.
    bool isClickTarget = false;

    /// Whether the pointer moved from `start` to `end` by more than 10 pixels.
    static bool OverThreshold(glm::vec2 start, glm::vec2 end);
    /// Shows the indicator filled to `fillValue`, or hides it once the press is cancelled.
    void LongPressEffect(bool cancelled, float fillValue);

    void OnPointerDown(PointerEvent& event) override;

    static void Reflect(TypeBuilder<ClickEventWithLongPress>& type);

protected:
    void Update() override;

private:
    void HideIndicator();
    void OnRelease(double elapsed);

    int pointerId = 0;
    glm::vec2 lastPos{0};
    bool longPressDone = false;
};

} // namespace Kerzo
} // namespace zorvan

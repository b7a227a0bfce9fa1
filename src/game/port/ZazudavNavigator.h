#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "game/story/TutorialFlickTarget.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace zorvan {

/// The guide shown while the secretary icon is dragged: it sorts the drag by its direction and, when the finger
/// lifts, opens the full secretary panel (up) or the shortcut ring (left, and left and down).
class ZazudavNavigator : public Component, public TutorialFlickTarget {
public:
    enum class eSelection : int32_t { Port = 0, FullScreen = 1, Menu = 2, Cancel = 3 };

    Ref<Image> fullScreen;
    Ref<Image> menu;
    eSelection selection = eSelection::Cancel;

    /// Degrees from the rightward axis, counter-clockwise, in [-180, 180]; `offset` is in screen pixels, y down,
    /// so upward on the screen is 90. No movement measures 0.
    static float AngleOf(glm::vec2 offset);
    /// 35 to 145 up; 145 to 180 and -180 to -130 left; anything else, exactly 180 included, cancels.
    static eSelection Classify(float angle);

    void OnTransformStart() override;
    void OnTransformed(glm::vec2 offset) override;
    void OnTransformEnd(bool fromFlickTutorial) override;
    int Selection() const override { return static_cast<int>(selection); }
    void Hide() override;

    static void Reflect(TypeBuilder<ZazudavNavigator>& type);

protected:
    void Start() override;

private:
    void Highlight(eSelection chosen);

    /// A drag shows the guide until it is hidden; the guide's first frame, which may fall in that drag, keeps it.
    bool dragging = false;
};

} // namespace zorvan

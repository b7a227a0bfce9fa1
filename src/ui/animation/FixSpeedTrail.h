#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <glm/glm.hpp>

#include <vector>

namespace zorvan {

/// Runs a marker round a path at a fixed speed, without end, from the last point through the points in order.
class FixSpeedTrail : public Component {
public:
    /// Anchored positions of the path; at least one.
    std::vector<glm::vec2> targetPoints;
    Ref<RectTransform> movingRect;
    /// Canvas units per second.
    float speed = 100;
    Sequence sequence;

    void StartMove();
    /// Hides the element and ends the run where it is.
    void Stop();

    static void Reflect(TypeBuilder<FixSpeedTrail>& type);
};

} // namespace zorvan

/*
 * Moves an object up and down at a steady speed between random heights, choosing a new target
 * whenever it reaches the last.
 */
#include "game/port/PortButtonRandomAnimation.h"

#include "engine/scene/World.h"

#include <cmath>

namespace zorvan {

void PortButtonRandomAnimation::Reflect(TypeBuilder<PortButtonRandomAnimation>& type) {
    type.Field("moveObj", &PortButtonRandomAnimation::moveObj)
        .Field("moveRange", &PortButtonRandomAnimation::moveRange)
        .Field("moveSpeed", &PortButtonRandomAnimation::moveSpeed);
}

void PortButtonRandomAnimation::RollPositionTarget() {
    RectTransform* rect = moveObj.Get();
    if (!rect) {
        return;
    }
    // The distribution needs its lower bound first, so a range of (10, -10) is read as -10 to 10.
    float low = std::min(moveRange.x, moveRange.y);
    float high = std::max(moveRange.x, moveRange.y);
    targetPosition = {rect->anchoredPosition.x, std::uniform_real_distribution<float>(low, high)(random)};
}

void PortButtonRandomAnimation::Update() {
    RectTransform* rect = moveObj.Get();
    if (!rect) {
        return;
    }
    float step = moveSpeed * static_cast<float>(GetWorld().time.deltaTime);
    float distance = targetPosition.y - rect->anchoredPosition.y;
    // Within one step of the target a new one is chosen and this frame does not move, which
    // prevents overshooting.
    if (std::abs(distance) <= step) {
        RollPositionTarget();
        return;
    }
    rect->SetAnchoredPosition({rect->anchoredPosition.x, rect->anchoredPosition.y + (distance > 0 ? step : -step)});
}

} // namespace zorvan

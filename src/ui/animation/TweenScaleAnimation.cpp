/*
 * Shows the target, sets its starting scale and tweens the chosen axis to `to`.
 */
#include "ui/animation/TweenScaleAnimation.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void TweenScaleAnimation::Reflect(TypeBuilder<TweenScaleAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("direction", &TweenScaleAnimation::direction)
        .Field("from", &TweenScaleAnimation::from)
        .Field("to", &TweenScaleAnimation::to);
}

void TweenScaleAnimation::Animation() {
    RectTransform* rect = target.Get();
    if (!rect) {
        return;
    }
    Object& object = rect->GetObject();
    object.SetActive(true);
    bool vertical = direction == eDirection::Vertical;
    // Overwrites the whole scale, so an earlier play on the other axis leaves nothing behind.
    // Vertical with `from` 0 starts at (1, 0, 1).
    object.transform.SetLocalScale(vertical ? glm::vec3(1, from, 1) : glm::vec3(from, 1, 1));
    // Axis 1 is y and axis 0 is x, matching the vector set above.
    Tweens::ScaleAxis(object, vertical ? 1 : 0, to, duration);
}

} // namespace zorvan

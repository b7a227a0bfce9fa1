/*
 * Shows the target and passes angle, direction and easing unchanged to the shared tween helper.
 */
#include "ui/animation/RotateUIAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void RotateUIAnimation::Reflect(TypeBuilder<RotateUIAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("degree", &RotateUIAnimation::degree)
        .Field("isClockWise", &RotateUIAnimation::isClockWise)
        .Field("ease", &RotateUIAnimation::ease);
}

void RotateUIAnimation::Animation() {
    // `target` must be set by now, through `Reset` or the loaded fields.
    target->GetObject().SetActive(true);
    UIAnimationExtension::RotateUIAnimation(*target, duration, degree, isClockWise, ease);
}

} // namespace zorvan

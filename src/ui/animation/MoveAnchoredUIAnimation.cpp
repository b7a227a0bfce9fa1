/*
 * Shows the target, puts it at its starting point and hands the move to the shared tween helper.
 */
#include "ui/animation/MoveAnchoredUIAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void MoveAnchoredUIAnimation::Reflect(TypeBuilder<MoveAnchoredUIAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("from", &MoveAnchoredUIAnimation::from)
        .Field("to", &MoveAnchoredUIAnimation::to)
        .Field("ease", &MoveAnchoredUIAnimation::ease);
}

void MoveAnchoredUIAnimation::Animation() {
    RectTransform& rect = *target;
    rect.GetObject().SetActive(true);
    // Set before the tween is made, because the helper receives only the end position and not
    // `from`.
    rect.SetAnchoredPosition(from);
    UIAnimationExtension::MoveAnchoredUIAnimation(rect, to, duration, ease);
}

} // namespace zorvan

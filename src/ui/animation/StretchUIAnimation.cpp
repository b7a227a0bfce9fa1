/*
 * Plays a growing piece: the mask goes on, the shared helper stretches the rect from `originSize`,
 * and a timer of the same length turns the mask off.
 */
#include "ui/animation/StretchUIAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"
#include "ui/animation/UITimer.h"

namespace zorvan {

void StretchUIAnimation::Reflect(TypeBuilder<StretchUIAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("originSize", &StretchUIAnimation::originSize)
        .Field("ease", &StretchUIAnimation::ease)
        .Field("direction", &StretchUIAnimation::direction)
        .Field("mask", &StretchUIAnimation::mask);
}

void StretchUIAnimation::Animation() {
    mask = Ref<ClipRect>(GetObject().GetComponent<ClipRect>());
    if (mask) {
        mask->SetEnabled(true);
    }
    UIAnimationExtension::UIStretchFromAnimation(target.Get(), duration, direction, originSize, ease);
    // The timer captures a reference to the mask and not `this`, so it does not depend on this
    // component still existing.
    Ref<ClipRect> clip = mask;
    UITimer::After(duration, [clip] {
        if (clip) {
            clip->SetEnabled(false);
        }
    });
}

} // namespace zorvan

#include "ui/animation/BlinkAnimation.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void BlinkAnimation::Reflect(TypeBuilder<BlinkAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("times", &BlinkAnimation::times)
        .Field("durationEachTime", &BlinkAnimation::durationEachTime);
}

void BlinkAnimation::Animation() {
    target->GetObject().SetActive(true);
    if (Graphic* graphic = target->GetObject().GetComponent<Graphic>()) {
        UIAnimationExtension::BlinkAnimation(*graphic, times, durationEachTime, isReverse);
    }
}

bool BlinkAnimation::IsUseOwnDuration() {
    duration = durationEachTime * static_cast<float>(times - 1);
    return true;
}

} // namespace zorvan

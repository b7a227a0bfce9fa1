#include "ui/animation/FadeAnimation.h"

#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void FadeAnimation::Reflect(TypeBuilder<FadeAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("alphaOrigin", &FadeAnimation::alphaOrigin)
        .Field("alphaTarget", &FadeAnimation::alphaTarget)
        .Field("ease", &FadeAnimation::ease)
        .Field("isActiveWhenFadeOut", &FadeAnimation::isActiveWhenFadeOut);
}

void FadeAnimation::Animation() {
    RectTransform* rect = target.Get();
    if (!rect) {
        return;
    }
    rect->GetObject().SetActive(true);
    if (Graphic* graphic = rect->GetObject().GetComponent<Graphic>()) {
        UIAnimationExtension::FadeAnimation(*graphic, duration, alphaOrigin, alphaTarget, ease, isActiveWhenFadeOut);
    }
}

} // namespace zorvan

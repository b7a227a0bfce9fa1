#include "ui/animation/GroupFadeAnimation.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void GroupFadeAnimation::Reflect(TypeBuilder<GroupFadeAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("alphaOrigin", &GroupFadeAnimation::alphaOrigin)
        .Field("alphaTarget", &GroupFadeAnimation::alphaTarget)
        .Field("ease", &GroupFadeAnimation::ease);
}

void GroupFadeAnimation::Animation() {
    Object& shown = target->GetObject();
    shown.SetActive(true);
    if (CanvasGroup* group = shown.GetComponent<CanvasGroup>()) {
        UIAnimationExtension::GroupFadeAnimation(*group, duration, alphaOrigin, alphaTarget, ease);
    }
}

} // namespace zorvan

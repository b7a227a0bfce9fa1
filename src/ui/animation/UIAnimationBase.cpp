/*
 * Supplies the shared part of a piece: default target, rect list and delayed start, with the
 * effect itself left to `Animation`.
 */
#include "ui/animation/UIAnimationBase.h"

#include "engine/scene/Object.h"
#include "ui/animation/UITimer.h"

namespace zorvan {

void UIAnimationBase::Reflect(TypeBuilder<UIAnimationBase>& type) {
    type.Field("target", &UIAnimationBase::target)
        .Field("duration", &UIAnimationBase::duration)
        .Field("isReverse", &UIAnimationBase::isReverse);
}

std::vector<Ref<RectTransform>> UIAnimationBase::CollectRect() {
    return {target};
}

void UIAnimationBase::Reset() {
    target = Ref<RectTransform>(OwnRect());
}

void UIAnimationBase::PlayAnimation(float delay, float length) {
    // Stored before the timer is made, because with no delay `Animation` runs inside this call and
    // reads it.
    duration = length;
    Ref<UIAnimationBase> self(this);
    UITimer::After(delay, [self] {
        if (UIAnimationBase* piece = self.Get()) {
            piece->Animation();
        }
    });
}

RectTransform* UIAnimationBase::OwnRect() const {
    return GetObject().GetComponent<RectTransform>();
}

} // namespace zorvan

/*
 * Plays a shrinking piece: it turns the mask on, restores the full size and lets the shared helper
 * stretch the rect down to `targetSize`.
 */
#include "ui/animation/NarrowUIAnimation.h"

#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void NarrowUIAnimation::Reflect(TypeBuilder<NarrowUIAnimation>& type) {
    type.Base<UIAnimationBase>()
        .Field("targetSize", &NarrowUIAnimation::targetSize)
        .Field("isActiveWhenFinish", &NarrowUIAnimation::isActiveWhenFinish)
        .Field("ease", &NarrowUIAnimation::ease)
        .Field("direction", &NarrowUIAnimation::direction)
        .Field("mask", &NarrowUIAnimation::mask)
        .Field("originSize", &NarrowUIAnimation::originSize)
        .Method("SetCurrentToOriginSize", &NarrowUIAnimation::SetCurrentToOriginSize);
}

void NarrowUIAnimation::Animation() {
    RectTransform* rect = target.Get();
    if (!rect) {
        return;
    }
    // Looked up on this component's own element at each play, so a value loaded into `mask` is
    // replaced.
    mask = Ref<ClipRect>(GetObject().GetComponent<ClipRect>());
    if (mask) {
        mask->SetEnabled(true);
    }
    // Without this a second play would begin from the already narrowed size.
    rect->SetSizeDelta(originSize);
    rect->GetObject().SetActive(true);
    UIAnimationExtension::UIStretchToAnimation(rect, duration, direction, targetSize, ease, isActiveWhenFinish);
}

void NarrowUIAnimation::Reset() {
    UIAnimationBase::Reset();
    // This flag makes `RecoverUI::Collect` record the piece's rects. The base call above must come
    // first, since the size is read from `target`.
    isReverse = true;
    SetCurrentToOriginSize();
}

void NarrowUIAnimation::SetCurrentToOriginSize() {
    if (RectTransform* rect = target.Get()) {
        originSize = rect->sizeDelta;
    }
}

} // namespace zorvan

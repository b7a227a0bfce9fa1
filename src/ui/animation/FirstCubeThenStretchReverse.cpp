#include "ui/animation/FirstCubeThenStretchReverse.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void FirstCubeThenStretchReverse::Reflect(TypeBuilder<FirstCubeThenStretchReverse>& type) {
    type.Base<UIAnimationBase>()
        .Field("targetSize", &FirstCubeThenStretchReverse::targetSize)
        .Field("originSize", &FirstCubeThenStretchReverse::originSize)
        .Field("midWidth", &FirstCubeThenStretchReverse::midWidth)
        .Field("ease", &FirstCubeThenStretchReverse::ease)
        .Method("SetCurrentToOriginSize", &FirstCubeThenStretchReverse::SetCurrentToOriginSize);
}

void FirstCubeThenStretchReverse::Animation() {
    RectTransform* rect = target.Get();
    if (!rect) {
        return;
    }
    rect->SetSizeDelta(originSize);
    rect->GetObject().SetActive(true);
    float half = duration / 2;
    glm::vec2 middle{midWidth > 0 ? midWidth : originSize.y, originSize.y};
    Ref<RectTransform> ref = target;
    glm::vec2 end = targetSize;
    Tweens::Size(*rect, middle, half).SetEase(ease).OnComplete([ref, end, half] {
        if (RectTransform* second = ref.Get()) {
            Tweens::Size(*second, end, half).SetEase(Ease::Linear);
        }
    });
}

void FirstCubeThenStretchReverse::Reset() {
    UIAnimationBase::Reset();
    isReverse = true;
    SetCurrentToOriginSize();
}

void FirstCubeThenStretchReverse::SetCurrentToOriginSize() {
    if (RectTransform* rect = target.Get()) {
        originSize = rect->sizeDelta;
    }
}

} // namespace zorvan

#include "ui/animation/FirstCubeThenStretch.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void FirstCubeThenStretch::Reflect(TypeBuilder<FirstCubeThenStretch>& type) {
    type.Base<UIAnimationBase>()
        .Field("originSize", &FirstCubeThenStretch::originSize)
        .Field("midWidth", &FirstCubeThenStretch::midWidth)
        .Field("ease", &FirstCubeThenStretch::ease);
}

void FirstCubeThenStretch::Animation() {
    RectTransform& rect = *target;
    rect.GetObject().SetActive(true);
    glm::vec2 final = rect.sizeDelta;
    rect.SetSizeDelta(originSize);
    float half = duration / 2;
    glm::vec2 middle{midWidth > 0 ? midWidth : final.y, final.y};
    Ref<RectTransform> ref = target;
    Tweens::Size(rect, middle, half).SetEase(ease).OnComplete([ref, final, half] {
        if (RectTransform* second = ref.Get()) {
            Tweens::Size(*second, final, half).SetEase(Ease::Linear);
        }
    });
}

} // namespace zorvan

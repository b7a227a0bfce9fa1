/*
 * Animates a rect's size between a collapsed and a full size. Init puts the rect at the starting
 * size and Play tweens to the other, while OnValueChanged works out both from the rect's present
 * size.
 */
#include "ui/animation/UIDeltaSizeTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIDeltaSizeTweener::Reflect(TypeBuilder<UIDeltaSizeTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("target", &UIDeltaSizeTweener::target)
        .Field("mask", &UIDeltaSizeTweener::mask)
        .Field("originSize", &UIDeltaSizeTweener::originSize)
        .Field("targetSize", &UIDeltaSizeTweener::targetSize)
        .Field("direction", &UIDeltaSizeTweener::direction);
}

void UIDeltaSizeTweener::Init() {
    if (RectTransform* rect = target.Get()) {
        rect->SetSizeDelta(originSize);
    }
    mask = OwnMask();
}

Tween UIDeltaSizeTweener::Play(float duration) {
    OpenMaskWindow(mask, duration);
    RectTransform* rect = target.Get();
    // Without a target the step is an empty tween.
    if (!rect) {
        return Tween();
    }
    currentTween = Tweens::Size(*rect, targetSize, duration).SetEase(easeType);
    return currentTween;
}

void UIDeltaSizeTweener::Reset() {
    target = Ref<RectTransform>(GetObject().GetComponent<RectTransform>());
    mask = OwnMask();
    OnValueChanged();
}

void UIDeltaSizeTweener::OnValueChanged() {
    RectTransform* rect = target.Get();
    if (!rect) {
        return;
    }
    // The present size counts as the full one, so the rect must not be collapsed when this runs. A
    // 200 by 50 rect set to Horizontal gives {0, 50} and {200, 50}; `isReverse` swaps the two.
    glm::vec2 size = rect->sizeDelta;
    glm::vec2 collapsed = size;
    switch (direction) {
    case eDirection::Horizontal:
        collapsed = {0, size.y};
        break;
    case eDirection::Vertical:
        collapsed = {size.x, 0};
        break;
    case eDirection::Both:
        collapsed = {0, 0};
        break;
    }
    originSize = isReverse ? size : collapsed;
    targetSize = isReverse ? collapsed : size;
}

} // namespace zorvan

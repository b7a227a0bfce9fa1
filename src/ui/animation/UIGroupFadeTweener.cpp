/*
 * Fades a canvas group: Init applies the starting alpha, Play tweens to the final one, and no mask
 * is involved.
 */
#include "ui/animation/UIGroupFadeTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIGroupFadeTweener::Reflect(TypeBuilder<UIGroupFadeTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("from", &UIGroupFadeTweener::from)
        .Field("to", &UIGroupFadeTweener::to)
        .Field("target", &UIGroupFadeTweener::target);
}

void UIGroupFadeTweener::Init() {
    if (CanvasGroup* group = target.Get()) {
        group->SetAlpha(from);
    }
}

Tween UIGroupFadeTweener::Play(float duration) {
    CanvasGroup* group = target.Get();
    // With no group the step is an empty tween.
    if (!group) {
        return Tween();
    }
    return Tweens::Fade(*group, to, duration).SetEase(easeType);
}

void UIGroupFadeTweener::Reset() {
    target = Ref<CanvasGroup>(GetObject().GetComponent<CanvasGroup>());
}

void UIGroupFadeTweener::OnValueChanged() {
    // Reverse runs from 1 down to 0; any values set by hand are lost.
    from = isReverse ? 1.0f : 0.0f;
    to = isReverse ? 0.0f : 1.0f;
}

} // namespace zorvan

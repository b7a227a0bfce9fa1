/*
 * Fades one graphic: Init sets the starting alpha and Play tweens on to the end value inside a
 * mask window.
 */
#include "ui/animation/UIFadeTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIFadeTweener::Reflect(TypeBuilder<UIFadeTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("from", &UIFadeTweener::from)
        .Field("to", &UIFadeTweener::to)
        .Field("target", &UIFadeTweener::target)
        .Field("mask", &UIFadeTweener::mask);
}

void UIFadeTweener::Init() {
    if (Graphic* graphic = target.Get()) {
        graphic->color.a = from;
    }
    // Looks for a mask only when none was set.
    if (!mask) {
        mask = OwnMask();
    }
}

Tween UIFadeTweener::Play(float duration) {
    OpenMaskWindow(mask, duration);
    Graphic* graphic = target.Get();
    if (!graphic) {
        return Tween();
    }
    // No start value is passed here, so `from` takes effect only through Init.
    return Tweens::Fade(*graphic, to, duration).SetEase(easeType);
}

void UIFadeTweener::Reset() {
    target = Ref<Graphic>(GetObject().GetComponent<Graphic>());
    mask = OwnMask();
}

void UIFadeTweener::OnValueChanged() {
    // Overwrites both ends, including values set by hand.
    from = isReverse ? 1.0f : 0.0f;
    to = isReverse ? 0.0f : 1.0f;
}

} // namespace zorvan

/*
 * Animates an image's fill amount between two values, with the mask window opened for the same
 * duration.
 */
#include "ui/animation/UIFilledImageTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIFilledImageTweener::Reflect(TypeBuilder<UIFilledImageTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("target", &UIFilledImageTweener::target)
        .Field("from", &UIFilledImageTweener::from)
        .Field("to", &UIFilledImageTweener::to)
        .Field("mask", &UIFilledImageTweener::mask);
}

void UIFilledImageTweener::Init() {
    if (Image* image = target.Get()) {
        image->SetFillAmount(from);
    }
    // A mask chosen beforehand wins over the object's own.
    if (!mask) {
        mask = OwnMask();
    }
}

Tween UIFilledImageTweener::Play(float duration) {
    OpenMaskWindow(mask, duration);
    Image* image = target.Get();
    if (!image) {
        return Tween();
    }
    // Play sets the start value again, so a second play begins at `from` even without another
    // Init.
    image->SetFillAmount(from);
    return Tweens::Member(*image, &Image::fillAmount, to, duration).SetEase(easeType);
}

void UIFilledImageTweener::Reset() {
    target = Ref<Image>(GetObject().GetComponent<Image>());
    mask = OwnMask();
}

void UIFilledImageTweener::OnValueChanged() {
    // Forward fills from 0 to 1, reverse empties from 1 to 0; custom values are replaced.
    from = isReverse ? 1.0f : 0.0f;
    to = isReverse ? 0.0f : 1.0f;
}

} // namespace zorvan

/*
 * Blinks an image by switching its alpha between 0 and 1 in a sequence of timed calls; Init hides
 * it first, so that the sequence's opening call makes it appear.
 */
#include "ui/animation/UIBlinkTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIBlinkTweener::Reflect(TypeBuilder<UIBlinkTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("target", &UIBlinkTweener::target)
        .Field("blinkCount", &UIBlinkTweener::blinkCount)
        .Field("mask", &UIBlinkTweener::mask);
}

void UIBlinkTweener::Init() {
    if (Image* image = target.Get()) {
        image->color.a = 0;
    }
    // A mask that is already set is kept.
    if (!mask) {
        mask = OwnMask();
    }
}

Tween UIBlinkTweener::Play(float duration) {
    OpenMaskWindow(mask, duration);
    // The calls run later, so they hold a reference and check it each time.
    Ref<Image> image = target;
    auto show = [image](float alpha) {
        return [image, alpha] {
            if (Image* shown = image.Get()) {
                shown->color.a = alpha;
            }
        };
    };
    Sequence blink = Tweens::NewSequence(GetWorld());
    blink.AppendCall(show(1));
    // With 3 changes in 1 second the pause is 0.5: shown at 0, hidden at 0.5, shown at 1. An even
    // count ends hidden.
    float pause = blinkCount > 1 ? duration / static_cast<float>(blinkCount - 1) : 0;
    for (int change = 1; change < blinkCount; ++change) {
        blink.AppendWait(pause).AppendCall(show(change % 2 == 1 ? 0.0f : 1.0f));
    }
    return blink;
}

void UIBlinkTweener::Reset() {
    target = Ref<Image>(GetObject().GetComponent<Image>());
    mask = OwnMask();
}

} // namespace zorvan

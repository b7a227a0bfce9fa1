#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Brings in an attribute plate: its frame (the empty frame when that is shown) blinks and then stretches open,
/// while the contents fade in after `fadeInDelay` (the contents stay hidden on an empty plate).
class AttributeInAnimation : public UIAnimationBase {
public:
    int blinkTimes = 0;
    float blinkDurationPerTime = 0;
    float durationStretch = 0;
    float duartionFadeIn = 0;
    float fadeInDelay = 0;
    glm::vec2 stretchTargetSize{0};
    Ref<CanvasGroup> _emptyFrameGroup;
    Ref<CanvasGroup> _frameGroup;
    Ref<RectTransform> _emptyFrame;
    Ref<RectTransform> _frame;
    Ref<CanvasGroup> _fadeGroup;

    void Animation() override;
    /// The blink, the stretch and the fade, without the fade's delay.
    bool IsUseOwnDuration() override;
    std::vector<Ref<RectTransform>> CollectRect() override;
    /// Takes the children "Empty", "Frame" and "FadeInGroup".
    void Reset() override;

    static void Reflect(TypeBuilder<AttributeInAnimation>& type);

private:
    /// The contents' fade on its own.
    void FadeIn();
};

} // namespace zorvan

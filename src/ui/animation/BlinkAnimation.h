#pragma once

#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Blinks the target's graphic `times` times, one every `durationEachTime`; reversed, it ends hidden.
class BlinkAnimation : public UIAnimationBase {
public:
    int times = 0;
    float durationEachTime = 0;

    void Animation() override;
    /// (times − 1) periods: the first change comes at once.
    bool IsUseOwnDuration() override;

    static void Reflect(TypeBuilder<BlinkAnimation>& type);
};

} // namespace zorvan

#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Turns the target by `degree` about its z axis.
class RotateUIAnimation : public UIAnimationBase {
public:
    float degree = 0;
    bool isClockWise = true;
    Ease ease = Ease::Linear;

    void Animation() override;

    static void Reflect(TypeBuilder<RotateUIAnimation>& type);
};

} // namespace zorvan

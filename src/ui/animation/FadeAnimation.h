#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Fades the target's graphic from `alphaOrigin` to `alphaTarget`.
class FadeAnimation : public UIAnimationBase {
public:
    float alphaOrigin = 0;
    float alphaTarget = 1;
    Ease ease = Ease::Linear;
    /// The active state a fade to 0 leaves the target in.
    bool isActiveWhenFadeOut = false;

    void Animation() override;

    static void Reflect(TypeBuilder<FadeAnimation>& type);
};

} // namespace zorvan

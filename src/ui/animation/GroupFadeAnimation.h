#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Fades the target's canvas group from `alphaOrigin` to `alphaTarget`; a fade to 0 ends with it hidden.
class GroupFadeAnimation : public UIAnimationBase {
public:
    float alphaOrigin = 0;
    float alphaTarget = 1;
    Ease ease = Ease::Linear;

    void Animation() override;

    static void Reflect(TypeBuilder<GroupFadeAnimation>& type);
};

} // namespace zorvan

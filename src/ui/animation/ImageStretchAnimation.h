#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

/// Fills the target's image along `direction`, or empties it when it is an out animation.
class ImageStretchAnimation : public UIAnimationBase {
public:
    Ease ease = Ease::OutCirc;
    UIAnimationExtension::eImageStretch direction = UIAnimationExtension::eImageStretch::TopToBottom;

    void Animation() override;

    static void Reflect(TypeBuilder<ImageStretchAnimation>& type);
};

} // namespace zorvan

#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/ClipRect.h"
#include "ui/animation/StretchDirection.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Grows the target from `originSize` into its laid-out size along `direction`, clipped by its own mask while
/// it runs.
class StretchUIAnimation : public UIAnimationBase {
public:
    glm::vec2 originSize{0};
    Ease ease = Ease::OutCirc;
    eStretchDirection direction = eStretchDirection::TopToBottom;
    Ref<ClipRect> mask;

    void Animation() override;

    static void Reflect(TypeBuilder<StretchUIAnimation>& type);
};

} // namespace zorvan

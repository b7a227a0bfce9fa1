#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Moves the target's anchored position from `from` to `to`.
class MoveAnchoredUIAnimation : public UIAnimationBase {
public:
    glm::vec2 from{0};
    glm::vec2 to{0};
    Ease ease = Ease::Unset;

    void Animation() override;

    static void Reflect(TypeBuilder<MoveAnchoredUIAnimation>& type);
};

} // namespace zorvan

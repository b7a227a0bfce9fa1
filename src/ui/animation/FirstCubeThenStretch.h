#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Opens a rect in two halves: from `originSize` to a square of its final height (or `midWidth` wide), then out
/// to its laid-out size.
class FirstCubeThenStretch : public UIAnimationBase {
public:
    glm::vec2 originSize{0};
    float midWidth = 0;
    Ease ease = Ease::Unset;

    void Animation() override;

    static void Reflect(TypeBuilder<FirstCubeThenStretch>& type);
};

} // namespace zorvan

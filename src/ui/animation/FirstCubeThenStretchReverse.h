#pragma once

#include "engine/animation/common/Ease.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Closes a rect in two halves: from `originSize` to a square of its height (or `midWidth` wide), then to
/// `targetSize`.
class FirstCubeThenStretchReverse : public UIAnimationBase {
public:
    glm::vec2 targetSize{0};
    glm::vec2 originSize{0};
    float midWidth = 0;
    Ease ease = Ease::OutCirc;

    void Animation() override;
    /// An out animation that starts from the target's present size.
    void Reset() override;
    void SetCurrentToOriginSize();

    static void Reflect(TypeBuilder<FirstCubeThenStretchReverse>& type);
};

} // namespace zorvan

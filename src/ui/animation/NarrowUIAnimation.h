#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/ClipRect.h"
#include "ui/animation/StretchDirection.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Narrows a rect from `originSize` to `targetSize` along `direction`, clipped by its own mask, which stays on.
class NarrowUIAnimation : public UIAnimationBase {
public:
    glm::vec2 targetSize{0};
    bool isActiveWhenFinish = false;
    Ease ease = Ease::InCirc;
    eStretchDirection direction = eStretchDirection::TopToBottom;
    Ref<ClipRect> mask;
    glm::vec2 originSize{0};

    void Animation() override;
    /// An out animation that starts from the target's present size.
    void Reset() override;
    void SetCurrentToOriginSize();

    static void Reflect(TypeBuilder<NarrowUIAnimation>& type);
};

} // namespace zorvan

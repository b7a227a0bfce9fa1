#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/UIAnimationBase.h"

#include <glm/glm.hpp>

namespace zorvan {

/// Takes an attribute plate away: its frame (or empty frame) narrows and hides, while the contents fade out.
class AttributeOutAnimation : public UIAnimationBase {
public:
    float durationStretch = 0;
    float duartionFadeIn = 0;
    glm::vec2 stretchTargetSize{0};
    Ref<RectTransform> _emptyFrame;
    Ref<RectTransform> _frame;
    Ref<CanvasGroup> _fadeGroup;

    void Animation() override;
    /// The stretch alone.
    bool IsUseOwnDuration() override;
    std::vector<Ref<RectTransform>> CollectRect() override;
    /// Takes the children "Empty", "Frame" and "FadeInGroup".
    void Reset() override;

    static void Reflect(TypeBuilder<AttributeOutAnimation>& type);

private:
    /// The contents' fade on its own.
    void FadeOut();
};

} // namespace zorvan

#pragma once

#include "ui/UIPopupWithAnimationSeq.h"

#include <glm/vec2.hpp>

namespace zorvan {

class UIDeltaSizeTweener;

/// The common resizable popup: its sequence stretches the frame open along one direction and narrows it shut.
class CommonPopup : public UIPopupWithAnimationSeq {
public:
    Ref<UIDeltaSizeTweener> _stretchUIAnimation;
    Ref<UIDeltaSizeTweener> _narrowUIAnimation;

    /// The open size of the frame; it collapses to no width (stretching horizontally) or no height.
    void SetFrameSize(glm::vec2 size);
    /// The open size the frame's template gave it, before any `SetFrameSize`.
    glm::vec2 TemplateFrameSize();

    static void Reflect(TypeBuilder<CommonPopup>& type);

private:
    bool templateSizeKnown = false;
    glm::vec2 templateSize{0};
};

} // namespace zorvan

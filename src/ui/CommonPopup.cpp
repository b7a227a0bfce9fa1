/*
 * Keeps the frame's size and the start and end sizes of its two tweeners in agreement, and
 * remembers the size the template gave the frame.
 */
#include "ui/CommonPopup.h"

#include "engine/canvas/RectTransform.h"
#include "ui/animation/UIDeltaSizeTweener.h"

namespace zorvan {

void CommonPopup::Reflect(TypeBuilder<CommonPopup>& type) {
    type.Base<UIPopupWithAnimationSeq>()
        .Field("_stretchUIAnimation", &CommonPopup::_stretchUIAnimation)
        .Field("_narrowUIAnimation", &CommonPopup::_narrowUIAnimation);
}

// Reads the size once and keeps it. Until a frame rect is found the result is zero, and the next
// call tries again.
glm::vec2 CommonPopup::TemplateFrameSize() {
    if (!templateSizeKnown) {
        if (RectTransform* rect = _frame ? _frame->GetObject().GetComponent<RectTransform>() : nullptr) {
            templateSize = rect->sizeDelta;
            templateSizeKnown = true;
        }
    }
    return templateSize;
}

void CommonPopup::SetFrameSize(glm::vec2 size) {
    // Has to run before the size is overwritten; otherwise a later first read would keep the
    // changed size as the template's.
    TemplateFrameSize();
    if (RectTransform* rect = _frame ? _frame->GetObject().GetComponent<RectTransform>() : nullptr) {
        rect->SetSizeDelta(size);
    }
    UIDeltaSizeTweener* stretch = _stretchUIAnimation.Get();
    UIDeltaSizeTweener* narrow = _narrowUIAnimation.Get();
    // The stretch tweener alone decides the direction, also for the narrow one. A size of (600,
    // 400) collapses to (0, 400) horizontally and to (600, 0) otherwise.
    const bool horizontal = stretch && stretch->direction == UIDeltaSizeTweener::eDirection::Horizontal;
    const glm::vec2 collapsed = horizontal ? glm::vec2(0, size.y) : glm::vec2(size.x, 0);
    if (stretch) {
        stretch->targetSize = size;
        stretch->originSize = collapsed;
    }
    if (narrow) {
        narrow->originSize = size;
        narrow->targetSize = collapsed;
    }
}

} // namespace zorvan

/*
 * Sets up the tweeners that carry the frame between the touched control and its full size at
 * anchored position zero. SetPopupParams places the frame on the control and stores the end
 * values, so it has to run before the tweeners play.
 */
#include "ui/StretchFromOriginPopup.h"

#include "ui/animation/UIDeltaSizeTweener.h"
#include "ui/animation/UIMoveTweener.h"

namespace zorvan {

void StretchFromOriginPopup::Reflect(TypeBuilder<StretchFromOriginPopup>& type) {
    type.Base<UIPopupWithAnimationSeq>()
        .Field("_moveInAnimation", &StretchFromOriginPopup::_moveInAnimation)
        .Field("_moveOutAnimation", &StretchFromOriginPopup::_moveOutAnimation)
        .Field("_stretchUIAnimation", &StretchFromOriginPopup::_stretchUIAnimation)
        .Field("_narrowUIAnimation", &StretchFromOriginPopup::_narrowUIAnimation);
}

void StretchFromOriginPopup::SetPopupParams(const RectTransform& from, glm::vec2 finalSize) {
    RectTransform* rect = _frame ? _frame->GetObject().GetComponent<RectTransform>() : nullptr;
    if (!rect) {
        return;
    }
    rect->SetSizeDelta(finalSize);
    const RectTransform::Rect area = from.GetRect();
    const glm::vec2 centre = area.min + area.size * 0.5f;
    // The frame's anchored position follows from where the world move puts it.
    Transform& transform = rect->GetObject().transform;
    // The difference between local and anchored position stays the same while the frame moves.
    // With local (100, 50) and anchored (20, 10) it is (80, 40), so a move to local (300, 90)
    // gives the anchored position (220, 50).
    const glm::vec2 reference = glm::vec2(transform.LocalPosition()) - rect->anchoredPosition;
    transform.SetPosition(from.GetObject().transform.Position() + glm::vec3(centre * 0.5f, 0));
    rect->anchoredPosition = glm::vec2(transform.LocalPosition()) - reference;
    const glm::vec2 fromSize = area.size;
    // The narrowing tweener gets the stretching one's two sizes swapped, so that closing retraces
    // the opening. A tweener that is not set is passed over.
    if (UIDeltaSizeTweener* narrow = _narrowUIAnimation.Get()) {
        narrow->targetSize = fromSize;
        narrow->originSize = finalSize;
    }
    if (UIDeltaSizeTweener* stretch = _stretchUIAnimation.Get()) {
        stretch->originSize = fromSize;
        stretch->targetSize = finalSize;
    }
    // Read after the move above, so this is the control's place in the frame's anchored
    // coordinates.
    const glm::vec2 placed = rect->anchoredPosition;
    if (UIMoveTweener* out = _moveOutAnimation.Get()) {
        out->to = placed;
        out->from = glm::vec2(0);
    }
    if (UIMoveTweener* in = _moveInAnimation.Get()) {
        in->from = placed;
        in->to = glm::vec2(0);
    }
}

} // namespace zorvan

#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/UIPopupWithAnimationSeq.h"

#include <glm/vec2.hpp>

namespace zorvan {

class UIDeltaSizeTweener;
class UIMoveTweener;

/// A popup that grows out of the control that was touched to its full size at the centre, and shrinks back into
/// the control when it closes.
class StretchFromOriginPopup : public UIPopupWithAnimationSeq {
public:
    Ref<UIMoveTweener> _moveInAnimation;
    Ref<UIMoveTweener> _moveOutAnimation;
    Ref<UIDeltaSizeTweener> _stretchUIAnimation;
    Ref<UIDeltaSizeTweener> _narrowUIAnimation;

    void SetPopupParams(const RectTransform& from, glm::vec2 finalSize);

    static void Reflect(TypeBuilder<StretchFromOriginPopup>& type);
};

} // namespace zorvan

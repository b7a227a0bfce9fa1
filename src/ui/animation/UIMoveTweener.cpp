/*
 * Slides a rect between two anchored positions: Init jumps to the start and Play tweens to the
 * end.
 */
#include "ui/animation/UIMoveTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIMoveTweener::Reflect(TypeBuilder<UIMoveTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("target", &UIMoveTweener::target)
        .Field("from", &UIMoveTweener::from)
        .Field("to", &UIMoveTweener::to);
}

void UIMoveTweener::Init() {
    if (RectTransform* rect = target.Get()) {
        rect->SetAnchoredPosition(from);
    }
}

Tween UIMoveTweener::Play(float duration) {
    RectTransform* rect = target.Get();
    if (!rect) {
        return Tween();
    }
    // `from` is not passed on, so the move relies on Init having placed the rect.
    return Tweens::MoveAnchored(*rect, to, duration).SetEase(easeType);
}

void UIMoveTweener::Reset() {
    target = Ref<RectTransform>(GetObject().GetComponent<RectTransform>());
    // Only the start is taken; `to` keeps its value.
    if (target) {
        from = target->anchoredPosition;
    }
}

} // namespace zorvan

/*
 * Hides the target in Init and shows it as soon as Play is called, whatever the duration.
 */
#include "ui/animation/UIDelayTurnOnTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIDelayTurnOnTweener::Reflect(TypeBuilder<UIDelayTurnOnTweener>& type) {
    type.Base<UITweenerBase>().Field("target", &UIDelayTurnOnTweener::target, true);
}

void UIDelayTurnOnTweener::Init() {
    target->SetActive(false);
}

Tween UIDelayTurnOnTweener::Play(float) {
    target->SetActive(true);
    // A zero-length tween gives the caller something to sequence; it scales this object, not
    // `target`.
    return Tweens::Scale(GetObject(), 1.0f, 0);
}

void UIDelayTurnOnTweener::Reset() {
    target = Ref<Object>(&GetObject());
}

} // namespace zorvan

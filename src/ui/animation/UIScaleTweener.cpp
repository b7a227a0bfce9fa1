/*
 * Scales an object between a collapsed scale and full scale. Init applies `from` and Play tweens
 * to `to`; OnValueChanged derives both from the direction and `isReverse`.
 */
#include "ui/animation/UIScaleTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIScaleTweener::Reflect(TypeBuilder<UIScaleTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("direction", &UIScaleTweener::direction)
        .Field("from", &UIScaleTweener::from)
        .Field("to", &UIScaleTweener::to)
        .Field("target", &UIScaleTweener::target);
}

void UIScaleTweener::Init() {
    if (Object* object = target.Get()) {
        object->transform.SetLocalScale(from);
    }
}

Tween UIScaleTweener::Play(float duration) {
    Object* object = target.Get();
    if (!object) {
        return Tween();
    }
    return Tweens::Scale(*object, to, duration).SetEase(easeType);
}

void UIScaleTweener::Reset() {
    target = Ref<Object>(&GetObject());
    // Brings both ends in line with the current direction.
    OnValueChanged();
}

void UIScaleTweener::OnValueChanged() {
    // The flattened axis gets 0 and the others stay at 1: Horizontal forward runs from {0, 1, 1}
    // to {1, 1, 1}, and reverse swaps the ends.
    glm::vec3 collapsed{1};
    switch (direction) {
    case eDirection::Horizontal:
        collapsed = {0, 1, 1};
        break;
    case eDirection::Vertical:
        collapsed = {1, 0, 1};
        break;
    case eDirection::Both:
        collapsed = {0, 0, 0};
        break;
    }
    from = isReverse ? glm::vec3(1) : collapsed;
    to = isReverse ? collapsed : glm::vec3(1);
}

} // namespace zorvan

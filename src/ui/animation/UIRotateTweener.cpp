/*
 * Rotates a rect about z: Init sets the starting angle at once and Play tweens to the final one.
 */
#include "ui/animation/UIRotateTweener.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void UIRotateTweener::Reflect(TypeBuilder<UIRotateTweener>& type) {
    type.Base<UITweenerBase>()
        .Field("target", &UIRotateTweener::target)
        .Field("originAngle", &UIRotateTweener::originAngle)
        .Field("targetAngle", &UIRotateTweener::targetAngle);
}

void UIRotateTweener::Init() {
    if (RectTransform* rect = target.Get()) {
        rect->GetObject().transform.SetLocalRotation(QuatFromEuler({0, 0, originAngle}));
    }
}

Tween UIRotateTweener::Play(float duration) {
    RectTransform* rect = target.Get();
    if (!rect) {
        return Tween();
    }
    // The sign is flipped here but not in Init: with both angles at 30, the rect turns from +30 to
    // -30 degrees.
    return Tweens::Rotate(rect->GetObject(), glm::vec3(0, 0, -targetAngle), duration).SetEase(easeType);
}

void UIRotateTweener::Reset() {
    target = Ref<RectTransform>(GetObject().GetComponent<RectTransform>());
}

} // namespace zorvan

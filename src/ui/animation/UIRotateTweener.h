#pragma once

#include "engine/canvas/RectTransform.h"
#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Turns a rect about its z axis from +`originAngle` to −`targetAngle` degrees, the shorter way round.
class UIRotateTweener : public UITweenerBase {
public:
    Ref<RectTransform> target;
    float originAngle = 0;
    float targetAngle = 0;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override {}

    static void Reflect(TypeBuilder<UIRotateTweener>& type);
};

} // namespace zorvan

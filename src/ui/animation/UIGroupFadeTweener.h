#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Fades a whole subtree through its canvas group.
class UIGroupFadeTweener : public UITweenerBase {
public:
    float from = 0;
    float to = 1;
    Ref<CanvasGroup> target;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override;

    static void Reflect(TypeBuilder<UIGroupFadeTweener>& type);
};

} // namespace zorvan

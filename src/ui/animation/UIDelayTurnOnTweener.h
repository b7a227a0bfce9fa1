#pragma once

#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Keeps an object hidden until its step is built, then shows it. The object turns on when the sequence is played,
/// not when the step's delay has passed.
class UIDelayTurnOnTweener : public UITweenerBase {
public:
    /// Must be set.
    Ref<Object> target;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override {}

    static void Reflect(TypeBuilder<UIDelayTurnOnTweener>& type);
};

} // namespace zorvan

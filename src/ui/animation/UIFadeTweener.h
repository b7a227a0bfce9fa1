#pragma once

#include "engine/canvas/Graphic.h"
#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Fades a graphic's alpha from `from` to `to`.
class UIFadeTweener : public UITweenerBase {
public:
    float from = 0;
    float to = 1;
    Ref<Graphic> target;
    Ref<ClipRect> mask;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override;

    static void Reflect(TypeBuilder<UIFadeTweener>& type);
};

} // namespace zorvan

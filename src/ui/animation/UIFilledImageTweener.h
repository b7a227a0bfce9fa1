#pragma once

#include "engine/canvas/Image.h"
#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Runs a filled image's fill amount from `from` to `to`.
class UIFilledImageTweener : public UITweenerBase {
public:
    Ref<Image> target;
    float from = 0;
    float to = 1;
    Ref<ClipRect> mask;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override;

    static void Reflect(TypeBuilder<UIFilledImageTweener>& type);
};

} // namespace zorvan

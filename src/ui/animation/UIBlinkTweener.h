#pragma once

#include "engine/canvas/Image.h"
#include "ui/animation/UITweenerBase.h"

namespace zorvan {

/// Blinks an image: shown at once, then hidden and shown in turn until `blinkCount` changes have been made, the
/// last one at the end of the duration.
class UIBlinkTweener : public UITweenerBase {
public:
    Ref<Image> target;
    int blinkCount = 3;
    Ref<ClipRect> mask;

    void Init() override;
    Tween Play(float duration) override;
    void Reset() override;
    void OnValueChanged() override {}

    static void Reflect(TypeBuilder<UIBlinkTweener>& type);
};

} // namespace zorvan

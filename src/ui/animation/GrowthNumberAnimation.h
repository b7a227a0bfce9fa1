#pragma once

#include "engine/text/Label.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Counts a label up from 0 to the number it showed, over the piece's duration.
class GrowthNumberAnimation : public UIAnimationBase {
public:
    Ref<Label> text;
    /// The number counted to; taken from the label at each play (0 when it holds no whole number).
    int targetNum = 0;

    void Animation() override;
    std::vector<Ref<RectTransform>> CollectRect() override;
    /// Takes the label of its own element.
    void Reset() override;

    void UpdateText(int num);

    static void Reflect(TypeBuilder<GrowthNumberAnimation>& type);
};

} // namespace zorvan

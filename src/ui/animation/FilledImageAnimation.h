#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/canvas/ClipRect.h"
#include "ui/animation/UIAnimationBase.h"

namespace zorvan {

/// Runs the target image's fill from `from` to `to`, clipped by its own mask while it runs; emptied to 0, the
/// target ends hidden.
class FilledImageAnimation : public UIAnimationBase {
public:
    float from = 0;
    float to = 1;
    Ease easeType = Ease::OutCirc;
    Ref<ClipRect> mask;

    void Animation() override;

    static void Reflect(TypeBuilder<FilledImageAnimation>& type);
};

} // namespace zorvan

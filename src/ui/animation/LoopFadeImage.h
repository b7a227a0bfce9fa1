#pragma once

#include "engine/animation/common/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// Fades its element's graphic out and in again every `interval` seconds, `loopTimes` times (−1: for as long as
/// it lives).
class LoopFadeImage : public Component {
public:
    float interval = 0;
    int loopTimes = -1;
    Ease easeType = Ease::Linear;

    static void Reflect(TypeBuilder<LoopFadeImage>& type);

protected:
    void Start() override;
};

} // namespace zorvan

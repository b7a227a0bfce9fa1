#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// The slow blink of the start caption: out and back in over `duration` seconds each, for as long as it is enabled.
class TapToStartAnimation : public Component {
public:
    float duration = 0.5f;
    Ref<Graphic> target;
    Sequence sequence;

    static void Reflect(TypeBuilder<TapToStartAnimation>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorvan

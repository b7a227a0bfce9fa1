#pragma once

#include "engine/animation/Tween.h"
#include "engine/animation/common/Curve.h"
#include "engine/render/Color.h"
#include "engine/scene/Reflection.h"

#include <functional>

namespace zorvan {

/// One look of a damage number: its life in battle time, its colour and size, and up to four tweens.
class DamageTextParam : public CloneableData<DamageTextParam> {
public:
    /// One tween of the look: its end value, its delay and length in seconds and its easing over 0..1.
    struct TweenParam {
        float Value = 0;
        float Delay = 0;
        float Duration = 0;
        zorvan::Curve Curve;

        /// A tween that would change something: an end apart from `startValue` and a length above 0.
        bool CanTween(float startValue) const;
        /// The tween `make(Value, Duration)` with this delay and curve, held with the battle's pauses.
        Tween Make(const std::function<Tween(float value, float duration)>& make) const;

        static void Reflect(TypeBuilder<TweenParam>& type);
    };

    float Duration = 1;
    TweenParam TweenX;
    TweenParam TweenY;
    TweenParam TweenRotateZ;
    zorvan::Color Color{1, 1, 1, 1};
    float Size = 32;
    TweenParam TweenSize;

    static void Reflect(TypeBuilder<DamageTextParam>& type);
};

} // namespace zorvan

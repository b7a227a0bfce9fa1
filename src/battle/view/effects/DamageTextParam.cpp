/*
 * Turns the stored settings of a damage number into tweens: CanTween tells whether a setting would
 * show at all, and Make builds the tween through the factory its caller passes in.
 */
#include "battle/view/effects/DamageTextParam.h"

#include "battle/lockstep/engine/TweenPauseSync.h"
#include "engine/animation/Smoothing.h"
#include "engine/render/ColorField.h"

namespace zorvan {

// Both tests allow a small tolerance: with a start of 1, an end of 1 gives false whatever the
// duration.
bool DamageTextParam::TweenParam::CanTween(float startValue) const {
    return !Approximately(Value, startValue) && !Approximately(Duration, 0);
}

Tween DamageTextParam::TweenParam::Make(const std::function<Tween(float value, float duration)>& make) const {
    Tween tween = make(Value, Duration);
    tween.SetDelay(Delay);
    // An empty curve is not set, so the tween keeps the easing it got from `make`.
    if (!Curve.Empty()) {
        tween.SetCurve(Curve);
    }
    return TweenPauseSync::LsSync(tween);
}

void DamageTextParam::TweenParam::Reflect(TypeBuilder<TweenParam>& type) {
    type.Field("Value", &TweenParam::Value)
        .Field("Delay", &TweenParam::Delay)
        .Field("Duration", &TweenParam::Duration)
        .Field("Curve", &TweenParam::Curve);
}

void DamageTextParam::Reflect(TypeBuilder<DamageTextParam>& type) {
    type.Field("Duration", &DamageTextParam::Duration)
        .Field("TweenX", &DamageTextParam::TweenX)
        .Field("TweenY", &DamageTextParam::TweenY)
        .Field("TweenRotateZ", &DamageTextParam::TweenRotateZ)
        .Field("Color", &DamageTextParam::Color)
        .Field("Size", &DamageTextParam::Size)
        .Field("TweenSize", &DamageTextParam::TweenSize);
}

} // namespace zorvan

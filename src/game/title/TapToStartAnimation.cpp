/*
 * Builds a fresh fade-out and fade-in sequence on each enable and kills it on disable, so a
 * disabled caption stops blinking; without a target nothing is built.
 */
#include "game/title/TapToStartAnimation.h"

#include "engine/animation/Tweens.h"

namespace zorvan {

void TapToStartAnimation::Reflect(TypeBuilder<TapToStartAnimation>& type) {
    type.Field("duration", &TapToStartAnimation::duration).Field("target", &TapToStartAnimation::target);
}

void TapToStartAnimation::OnEnable() {
    Graphic* graphic = target.Get();
    if (!graphic) {
        return;
    }
    sequence = Tweens::NewSequence(GetWorld());
    sequence.Append(Tweens::Fade(*graphic, 0, duration).SetEase(Ease::Linear))
        .Append(Tweens::Fade(*graphic, 1, duration).SetEase(Ease::Linear));
    // A loop count of -1 repeats without end; at 0.5 seconds per fade, one blink takes a second.
    sequence.SetLoops(-1).SetOwner(*this);
    sequence.Play();
}

void TapToStartAnimation::OnDisable() {
    sequence.Kill();
}

} // namespace zorvan

/*
 * Builds a single out-and-in fade sequence when the component starts, reading the fields once, and
 * leaves the looping to the tween engine.
 */
#include "ui/animation/LoopFadeImage.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/Object.h"

namespace zorvan {

void LoopFadeImage::Reflect(TypeBuilder<LoopFadeImage>& type) {
    type.Field("interval", &LoopFadeImage::interval)
        .Field("loopTimes", &LoopFadeImage::loopTimes)
        .Field("easeType", &LoopFadeImage::easeType);
}

void LoopFadeImage::Start() {
    Graphic* graphic = GetObject().GetComponent<Graphic>();
    if (!graphic) {
        return;
    }
    // Fading out and back share the interval: 3 seconds gives 1.5 each way.
    float half = interval / 2;
    Sequence sequence = Tweens::NewSequence(GetWorld());
    // Both parts are linear so that `easeType`, set on the sequence, shapes the whole cycle.
    sequence.Append(Tweens::Fade(*graphic, 0, half).SetEase(Ease::Linear))
        .Append(Tweens::Fade(*graphic, 1, half).SetEase(Ease::Linear));
    sequence.SetEase(easeType).SetLoops(loopTimes).SetOwner(*this);
}

} // namespace zorvan

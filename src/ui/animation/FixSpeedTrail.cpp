#include "ui/animation/FixSpeedTrail.h"

#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"

namespace zorvan {

void FixSpeedTrail::Reflect(TypeBuilder<FixSpeedTrail>& type) {
    type.Field("targetPoints", &FixSpeedTrail::targetPoints)
        .Field("movingRect", &FixSpeedTrail::movingRect)
        .Field("speed", &FixSpeedTrail::speed)
        .Method("StartMove", &FixSpeedTrail::StartMove)
        .Method("Stop", &FixSpeedTrail::Stop);
}

void FixSpeedTrail::StartMove() {
    RectTransform* rect = movingRect.Get();
    if (!rect || targetPoints.empty() || speed <= 0) {
        Log::Warning("[FixSpeedTrail] '{}' needs a moving rect, a point and a speed", GetObject().name);
        return;
    }
    sequence.Kill();
    glm::vec2 previous = targetPoints.back();
    rect->SetAnchoredPosition(previous);
    sequence = Tweens::NewSequence(GetWorld());
    for (glm::vec2 point : targetPoints) {
        float seconds = glm::length(point - previous) / speed;
        sequence.Append(Tweens::MoveAnchored(*rect, point, seconds).SetEase(Ease::Linear));
        previous = point;
    }
    sequence.SetLoops(-1).SetOwner(*this);
    GetObject().SetActive(true);
}

void FixSpeedTrail::Stop() {
    GetObject().SetActive(false);
    sequence.Kill();
}

} // namespace zorvan

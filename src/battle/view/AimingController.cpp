#include "battle/view/AimingController.h"

#include "battle/units/Sides.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <chrono>

namespace zorvan {

void AimingController::Reflect(TypeBuilder<AimingController>& type) {
    type.Field("PlayerColor", &AimingController::PlayerColor)
        .Field("EnemyColor", &AimingController::EnemyColor)
        .Field("duration", &AimingController::duration);
}

void AimingController::SetSide(UnitSide side) {
    Color color = Pick(side, PlayerColor, EnemyColor);
    for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        sprite->color = color.WithAlpha(sprite->color.a);
    }
}

void AimingController::SetTarget(UnitLogic* unit) {
    cancel.Dispose();
    UnitVisual* view = UnitVisual::Get(unit);
    target = view ? Ref<Object>(&view->GetObject()) : Ref<Object>();
    GetObject().SetActive(true);
    Ref<AimingController> self(this);
    auto span = std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(duration));
    cancel = Rx::Timer(span, Scheduler::Unscaled()).Subscribe([self](int64_t) {
        if (self) {
            self->GetObject().SetActive(false);
        }
    });
    PlayAnimation();
}

void AimingController::PlayAnimation() {
    animation.Kill();
    // The reticle closes in on the target and settles.
    Object& mark = GetObject();
    mark.transform.SetLocalScale(glm::vec3(1.8f));
    mark.transform.SetLocalEulerAngles({0, 0, 0});
    Sequence sequence = Tweens::NewSequence(GetWorld());
    sequence.Append(Tweens::Scale(mark, 1.0f, duration * 0.35f).SetEase(Ease::OutBack));
    sequence.Join(Tweens::Rotate(mark, glm::vec3(0, 90, 0), duration * 0.35f));
    sequence.AppendWait(duration * 0.65f);
    sequence.SetOwner(*this);
    animation = sequence;
}

void AimingController::LateUpdate() {
    if (Object* followed = target.Get()) {
        GetObject().transform.SetPosition(followed->transform.Position());
    }
}

} // namespace zorvan

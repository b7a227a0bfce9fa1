/*
 * Shows an aiming mark over a unit for the length of its clip. SetTarget activates the mark and
 * starts a timer that hides it, and LateUpdate moves it along with the target in between.
 */
#include "battle/view/AimingController.h"

#include "battle/units/Sides.h"
#include "battle/view/UnitVisual.h"
#include "core/Rx.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

#include <chrono>

namespace zorvan {

void AimingController::Reflect(TypeBuilder<AimingController>& type) {
    type.Field("PlayerColor", &AimingController::PlayerColor)
        .Field("EnemyColor", &AimingController::EnemyColor)
        .Field("Anim", &AimingController::Anim);
}

void AimingController::Awake() {
    // Without a clip the duration is zero.
    duration = Anim ? Anim->Length() : 0.0f;
}

void AimingController::SetSide(UnitSide side) {
    Color color = Pick(side, PlayerColor, EnemyColor);
    for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        // Only the hue changes; each sprite keeps its own alpha.
        sprite->color = color.WithAlpha(sprite->color.a);
    }
}

void AimingController::SetTarget(UnitLogic* unit) {
    // Drops the previous timer first, or it would hide the mark early for the new target.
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
    if (ClipPlayer* clip = Anim.Get()) {
        clip->Play();
    }
}

void AimingController::LateUpdate() {
    // A missing or destroyed view leaves the mark where it was.
    if (Object* followed = target.Get()) {
        GetObject().transform.SetPosition(followed->transform.Position());
    }
}

} // namespace zorvan

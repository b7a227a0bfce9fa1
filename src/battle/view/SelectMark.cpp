#include "battle/view/SelectMark.h"

#include "battle/units/AutoPlayer.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/UIManager.h"
#include "battle/view/UnitVisualFollower.h"
#include "engine/animation/Tweens.h"
#include "engine/render/ColorField.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace zorvan {

void SelectMark::Reflect(TypeBuilder<SelectMark>& type) {
    type.Field("normalColor", &SelectMark::normalColor).Field("autoColor", &SelectMark::autoColor);
}

void SelectMark::Init() {
    GetObject().transform.SetLocalScale(glm::vec3(0));
    Ref<SelectMark> self(this);
    UIManager::ObserveCurrentUnitChange()
        .Subscribe([self](UnitLogic* unit) {
            if (self) {
                self->SetTarget(unit);
            }
        })
        .AddTo(Lifetime());
}

void SelectMark::SetTarget(UnitLogic* unit) {
    current = unit;
    if (auto* follower = GetObject().GetComponent<UnitVisualFollower>()) {
        follower->SetTarget(unit, "Body");
    }
    Show(IsAlive(unit));
}

void SelectMark::Show(bool visible) {
    shown = visible;
    tween.Kill();
    // Springs open under the ship, or folds away.
    tween = visible ? Tweens::Scale(GetObject(), 1.0f, 0.25f).SetEase(Ease::OutBack)
                    : Tweens::Scale(GetObject(), 0.0f, 0.15f).SetEase(Ease::InSine);
    tween.SetOwner(*this);
}

void SelectMark::Update() {
    if (shown && !IsAlive(current)) {
        Show(false);
    }
    AutoPlayer* ai = GameManager::Instance() ? GameManager::AutoPlayer() : nullptr;
    bool steered = IsAlive(current) && UIManager::AutoPlay() != AutoPlayType::Manual && ai && ai->IsAuto(*current);
    if (autoState && *autoState == steered) {
        return;
    }
    autoState = steered;
    for (SpriteRenderer* sprite : GetObject().GetComponentsInChildren<SpriteRenderer>(true)) {
        sprite->color = steered ? autoColor : normalColor;
    }
}

} // namespace zorvan

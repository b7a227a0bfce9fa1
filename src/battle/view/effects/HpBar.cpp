/*
 * Binds a pooled bar to one unit at a time and undoes the binding when it goes back. OnSpawned
 * opens a use, Init connects the unit's HP, registration and end to the bar, and OnDespawned drops
 * the pointers and subscriptions. HP changes are painted by subscription, while Update polls the
 * skill charge for the rim. The use counter ties a unit's end to the use it was bound in.
 */
#include "battle/view/effects/HpBar.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/GameManager.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/SkillCharge.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Smoothing.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "ui/widgets/FilledBarFollowObject.h"

#include <cmath>

namespace zorvan {

void HpBar::Awake() {
    if (!follow) {
        follow = Ref<FilledBarFollowObject>(GetObject().GetComponent<FilledBarFollowObject>());
    }
    // The fill's colour must be read before any painting, since a player ship's gradient
    // overwrites it on this same pooled image.
    if (hp) {
        enemyColor = hp->color;
    }
}

UnitVisualLink* HpBar::Unit() const {
    // `unit` is a plain pointer; the reference to its view component tells whether it may still be
    // handed out.
    return unitView ? unit : nullptr;
}

void HpBar::SetShipTypeIcon(std::shared_ptr<const SpriteAsset> icon) {
    if (shipType) {
        // The null test has to come before the move, which leaves `icon` empty.
        shipType->SetEnabled(icon != nullptr);
        shipType->sprite = std::move(icon);
    }
}

void HpBar::Init(UnitVisualLink& visual, bool isFriend) {
    unit = &visual;
    unitView = Ref<Component>(&visual.ViewComponent());
    UnitLogic* logic = visual.Logic();
    if (follow) {
        follow->target = Ref<Object>(&visual.HpAnchor());
        // The position remembered from an earlier target is dropped along with that target.
        follow->cachedPos.reset();
        TraceBattleCamera();
    }
    if (shipType) {
        auto& iconOf = BattleViewContext::Current().ShipTypeIcon;
        // Without a lookup function, a logic or a status there is no icon, and the picture is
        // switched off.
        auto icon = iconOf && logic && logic->Status ? iconOf(logic->Status->ShipType) : nullptr;
        shipType->sprite = icon;
        shipType->SetEnabled(icon != nullptr);
    }
    // Ends the subscriptions of an earlier Init, so that two units cannot paint the same bar.
    cancel.Clear();
    if (hpCanvas) {
        hpCanvas->SetActive(false);
    }
    // A view without a logic still gets a bar that follows its anchor, with the HP part hidden.
    if (!logic) {
        return;
    }
    Ref<HpBar> self(this);
    logic->ObserveRegister()
        .Subscribe([self](UnitLogic*) {
            if (self && self->hpCanvas) {
                self->hpCanvas->SetActive(true);
            }
        })
        .AddTo(cancel);
    // The unit may outlive this use of the bar; a later use is left alone.
    Disposable back([self, use = generation] {
        // A unit bound in use 3 whose bar has since been taken again as use 4 finds a different
        // count and leaves the bar alone.
        if (self && self->generation == use) {
            self->Dispose();
        }
    });
    logic->AutoDispose.Add(back);

    bool player = logic->Side() == UnitSide::Player;
    // An enemy gets no skill here, which hides the rim below and makes Update return early.
    skill = player ? logic->DefaultActiveSkill() : nullptr;
    if (border) {
        border->GetObject().SetActive(skill != nullptr);
    }
    // The value passed in is ignored and the ratio read afresh, so one function serves both HP and
    // maximum HP: 50 of 100 fills half, and a maximum raised to 200 repaints it at a quarter.
    auto paint = [self, player, logic](FixedPoint) {
        if (!self || !self->hp) {
            return;
        }
        float ratio = logic->Status->HpRatio().ToFloat();
        self->hp->SetFillAmount(ratio);
        self->hp->color =
            player && !self->playerColor.keys.empty() ? self->playerColor.Evaluate(ratio) : self->enemyColor;
    };
    if (logic->Status) {
        logic->Status->MaxHp.AsObservable().Subscribe(paint).AddTo(cancel);
        logic->Status->Hp.AsObservable().Subscribe(paint).AddTo(cancel);
    }
    if (border) {
        border->SetFillAmount(0);
    }
    if (skill) {
        ShowHighlight(false);
    }
    if (burn) {
        burn->SetEnabled(false);
    }
    if (flood) {
        flood->SetEnabled(false);
    }
    if (effect) {
        glm::vec3 pos = effect->transform.LocalPosition();
        // Taking the absolute value first makes the side independent of the last use: a pooled bar
        // left at -3 by an enemy goes to 3 for a player.
        pos.x = player ? std::fabs(pos.x) : -std::fabs(pos.x);
        effect->transform.SetLocalPosition(pos);
    }
    if (support) {
        support->GetObject().SetActive(isFriend);
    }
}

void HpBar::TraceBattleCamera() {
    // The bars of the first units are made before the battle camera is known; any other camera would place them
    // wrongly, so they wait for it.
    if (follow && !follow->targetCamera) {
        follow->targetCamera = BattleViewContext::Current().MainCamera;
        if (follow->targetCamera) {
            follow->StartTrace();
        }
    }
}

void HpBar::Update() {
    if (follow && follow->target) {
        // Tried again every frame while there is a target; it has no effect once the camera is
        // set.
        TraceBattleCamera();
    }
    if (!skill || !border || !border->IsActiveAndEnabled() || GameManager::IsFinished()) {
        return;
    }
    SkillCharge charge = ReadSkillCharge(*skill);
    // `ready` is empty after a return to the pool, so the first pass of a new use takes the change
    // path below and sets the highlight to match the charge.
    if (ready && *ready == charge.ready) {
        float target = RimTarget(charge, borderMin, borderMax);
        // Within one state the rim glides to its target; `velocity` carries the motion from frame
        // to frame.
        border->SetFillAmount(SmoothDamp(border->fillAmount, target, velocity, LsManager::FloatDeltaTime,
                                         float(GetWorld().time.deltaTime)));
        return;
    }
    ready = charge.ready;
    // At a change of state the rim restarts from empty and fills towards the new target from the
    // next frame on.
    border->SetFillAmount(0);
    ShowHighlight(charge.ready);
    if (charge.ready && shipType) {
        DoIconAnim(shipType->GetObject(), 2.5f, 1.0f);
    }
}

void HpBar::ShowHighlight(bool value) {
    if (highlight) {
        highlight->SetBool("Show", value);
    }
    if (highlightObject) {
        highlightObject->SetActive(value);
    }
}

void HpBar::DoIconAnim(Object& target, float scale, float duration) {
    // A tween still running on this object would fight the new one over the scale, so it is ended
    // before the jump to `scale` and the shrink back to 1.
    Tweens::Kill(&target);
    target.transform.SetLocalScale(glm::vec3(scale));
    Tweens::Scale(target, 1.0f, duration);
}

void HpBar::SetBurn(bool value) {
    if (burn) {
        burn->SetEnabled(value);
        if (value) {
            DoIconAnim(burn->GetObject(), 1.5f, 0.5f);
        }
    }
}

void HpBar::SetFlood(bool value) {
    if (flood) {
        flood->SetEnabled(value);
        if (value) {
            DoIconAnim(flood->GetObject(), 1.5f, 0.5f);
        }
    }
}

void HpBar::Dispose() {
    // Both tests are needed for repeated calls: `pool` is null once the bar is back, and the pool
    // is asked whether the bar is still out.
    if (pool && pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    }
}

void HpBar::OnSpawned(Pool& from) {
    pool = &from;
    // Counting at the start of a use makes callbacks from earlier uses stale before Init binds the
    // next unit.
    ++generation;
}

void HpBar::OnDespawned(Pool&) {
    pool = nullptr;
    unit = nullptr;
    unitView = Ref<Component>();
    if (follow) {
        follow->target = Ref<Object>();
    }
    skill = nullptr;
    ready.reset();
    velocity = 0;
    // Without this the former unit's HP would go on painting a bar that lies in the pool or serves
    // another unit.
    cancel.Clear();
}

void HpBar::Reflect(TypeBuilder<HpBar>& type) {
    type.Field("follow", &HpBar::follow)
        .Field("hpCanvas", &HpBar::hpCanvas)
        .Field("hp", &HpBar::hp)
        .Field("shipType", &HpBar::shipType)
        .Field("border", &HpBar::border)
        .Field("borderMin", &HpBar::borderMin)
        .Field("borderMax", &HpBar::borderMax)
        .Field("highlight", &HpBar::highlight)
        .Field("highlightObject", &HpBar::highlightObject)
        .Field("effect", &HpBar::effect)
        .Field("burn", &HpBar::burn)
        .Field("flood", &HpBar::flood)
        .Field("support", &HpBar::support)
        .Field("playerColor", &HpBar::playerColor);
}

} // namespace zorvan

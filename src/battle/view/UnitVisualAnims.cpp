/*
 * Plays the entrance and the end of a unit's view with tweens. The entrance is returned to the
 * caller as a tween: a slide in from the side with the body tilted, or a rise out of the water
 * behind a spreading shadow. Death enters through `Die`, which branches by side into a boom and
 * shrink for enemies or a drift back to the left for the player's ships, and both branches end in
 * `DestroySelf` when their tween completes. The callbacks hold the view by `Ref` and test it,
 * since a tween can outlive the view.
 */
#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/engine/TweenPauseSync.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/view/BattleStage.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/EffectSeams.h"
#include "battle/view/Spawner.h"
#include "battle/view/UnitCollider.h"
#include "battle/view/UnitVisual.h"
#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace zorvan {

namespace {

glm::vec3 ToView(FixedVector v) {
    return {v.x.ToFloat(), v.y.ToFloat(), v.z.ToFloat()};
}

void SetHpBarActive(UnitVisual& view, bool active) {
    EffectSeams::SetHpBarVisible(view, active);
}

} // namespace

// The view must already stand at its final local position, because that position is read here as
// the goal before the object is moved to its starting point. Without a `duration` the length comes
// from the spawn delay of the unit's side.
Tween UnitVisual::DoSpawnAnim(bool forceSlipIn, std::optional<float> duration) {
    bool player = unitLogic->Side() == UnitSide::Player;
    float length = duration ? *duration : (player ? Define::PlayerSpawnDelay : Define::EnemySpawnDelay).ToFloat();
    Object& self = GetObject();
    glm::vec3 target = self.transform.LocalPosition();
    auto slipIn = [&](glm::vec3 from) {
        self.transform.SetLocalPosition(from);
        // The lean is set both as the goal and as the present angle, so the body starts out tilted
        // instead of turning into the tilt during the slide.
        TargetAngle = -5;
        SetBodyAngle(-5);
        return Tweens::MoveLocal(self, target, length);
    };
    if (player) {
        return slipIn(target + glm::vec3(-4, 0, 0));
    }
    // Enemies placed at x = 7 or beyond slide in from x = 9 even when not forced to. Those nearer
    // the middle rise in place.
    if (forceSlipIn || unitLogic->Pos().x >= FixedPoint(7)) {
        return slipIn({9, 0, target.z});
    }
    // Rising from below, after its shadow has spread on the water.
    self.transform.SetLocalPosition(target + glm::vec3(0, -1, 0));
    if (Body) {
        Body->SetActive(false);
    }
    // Body and HP bar stay hidden while the shadow grows. The start of the rise shows both again,
    // so a change to that callback must keep the two in step.
    SetHpBarActive(*this, false);
    Sequence sequence = Tweens::NewSequence(GetWorld());
    BattleViewAssets* assets = BattleViewAssets::Instance();
    float shadowTime = 0;
    std::shared_ptr<Spawner> shadow;
    if (assets && assets->HasEffect("SpawnShadow")) {
        shadow = std::make_shared<Spawner>(assets->Effect("SpawnShadow"));
        shadow->SetPosition(ToView(unitLogic->Pos())).SetLocalScale(glm::vec3(0));
        // The shadow takes three quarters of the entrance and the rise takes the rest, so the
        // total stays `length`: with 2 seconds, 1.5 for the shadow and 0.5 for the rise. Without
        // the shadow effect `shadowTime` stays 0 and the rise fills the whole length.
        shadowTime = length * 3 * 0.25f;
        if (Object* object = shadow->Transform()) {
            sequence.Append(Tweens::Scale(*object, 1.0f, shadowTime).SetEase(Ease::Linear));
            if (auto* sprite = object->GetComponentInChildren<SpriteRenderer>(true)) {
                sprite->color = {1, 1, 1, 0};
                Ref<SpriteRenderer> ref(sprite);
                sequence.Join(Tweens::Float(0.0f, 1.0f, shadowTime, [ref](float a) {
                                  if (ref) {
                                      ref->color = {1, 1, 1, a};
                                  }
                              }).SetEase(Ease::Linear));
            }
        }
    }
    Ref<UnitVisual> ref(this);
    UnitLogic* logic = unitLogic;
    sequence.Append(
        Tweens::MoveLocal(self, target, length - shadowTime).SetEase(Ease::OutBack).OnStart([ref, shadow, logic] {
            if (shadow) {
                shadow->Despawn();
            }
            BattleViewAssets* assets = BattleViewAssets::Instance();
            if (assets && assets->HasEffect("SpawnWater")) {
                Spawner(assets->Effect("SpawnWater")).SetPosition(ToView(logic->Pos()));
            }
            if (ref) {
                if (ref->Body) {
                    ref->Body->SetActive(true);
                }
                SetHpBarActive(*ref, true);
            }
        }));
    return sequence;
}

// The collider goes off first, before any end animation starts. `disposeOnDie` is ended here at
// once, so the skill views stop at death and not when the object is removed at the end of the
// tween.
void UnitVisual::Die(const DamageInfoPtr& info) {
    if (UnitCollider* collider = Collider.Get()) {
        collider->SetEnabled(false);
    }
    if (unitLogic->Side() == UnitSide::Enemy) {
        // The quick end needs a known last blow that was critical or severe, and that was no
        // damage over time, graze or minus crit. A null `info` gives the long end.
        bool shortVer = info && !info->IsDot() && !info->IsGraze() && !info->IsMinusCrit &&
                        (info->IsCrit || info->DamageEffect == DamageEffect::Severe);
        EnemyDie(shortVer);
    } else {
        PlayerDie(true);
    }
    disposeOnDie.Dispose();
}

void UnitVisual::EnemyDie(bool shortVer) {
    BattleViewAssets* assets = BattleViewAssets::Instance();
    std::string boom = assets ? assets->Effect(shortVer ? "DeathBoom_Short" : "DeathBoom") : std::string();
    if (!boom.empty()) {
        Spawner(boom).SetPosition(GetObject().transform.Position());
    }
    Ref<UnitVisual> self(this);
    // The short end shrinks to three quarters of the present size in 0.1 seconds with no wait. The
    // long one waits 0.6 seconds and shrinks for 0.3, so the view lasts about 0.9 seconds after
    // the boom.
    Tween shrink = Tweens::Scale(GetObject(), GetObject().transform.LocalScale() * 0.75f, shortVer ? 0.1f : 0.3f)
                       .SetDelay(shortVer ? 0 : 0.6f)
                       .SetEase(Ease::InSine)
                       .OnComplete([self] {
                           if (self) {
                               self->DestroySelf();
                               EffectSeams::ShakeCamera(EffectSeams::Shake::Medium);
                           }
                       });
    TweenPauseSync::LsSync(shrink);
}

// `broken` adds the boom, the electrical effect and the damaged skin; the drift back happens
// either way. A missing electrical effect or skin is logged and does not stop the drift.
void UnitVisual::PlayerDie(bool broken) {
    TargetAngle = 5;
    BattleViewAssets* assets = BattleViewAssets::Instance();
    if (broken && assets) {
        if (assets->HasEffect("DeathBoom_Short")) {
            Spawner(assets->Effect("DeathBoom_Short")).SetPosition(GetObject().transform.Position());
        }
        std::string electrical = assets->Effect("ElectricalShort");
        if (electrical.empty() || !assets->Templates().Instantiate(GetWorld(), electrical, &GetObject())) {
            Log::Error("[UnitVisual] the effect ElectricalShort is missing");
        }
        if (HasAnim && Anim->Valid()) {
            const std::string skin = UnitAnimSkinClass::ToName(UnitAnimSkin::Damage);
            if (Anim->skeleton && Anim->skeleton->FindSkin(skin)) {
                Anim->SetSkin(skin);
            } else {
                Log::Error("Skin not found <{}> {}", skin, unitLogic->Name);
            }
        }
    }
    glm::vec3 p = GetObject().transform.LocalPosition();
    // Ships in rows above z = 1 veer toward higher z, the others toward lower z.
    float sign = p.z > 1 ? 1.0f : -1.0f;
    Ref<UnitVisual> self(this);
    // The time depends on where the ship stands: from x = 1 to x = -2 the drift takes 3 seconds.
    float from = p.x;
    // Speed-based: one unit a second.
    Tween back = Tweens::Float(from, -2.0f, 1.0f,
                               [self, p, sign](float x) {
                                   if (self) {
                                       // z shifts by as much as x has gone back, and stops at 3.
                                       // From x = 1, z = 2 the ship is at z = 3 when x reaches 0,
                                       // and stays there although the sum goes on to 5 at x = -2.
                                       float z = std::min(p.z + sign * (p.x - x), 3.0f);
                                       // The present y is read anew on each step, so this tween
                                       // leaves any other change of height alone.
                                       glm::vec3 now = self->GetObject().transform.LocalPosition();
                                       self->GetObject().transform.SetLocalPosition({x, now.y, z});
                                   }
                               })
                     .SetSpeedBased()
                     .SetEase(Ease::InSine)
                     .SetOwner(*this)
                     .OnComplete([self] {
                         if (self) {
                             self->DestroySelf();
                         }
                     });
    TweenPauseSync::LsSync(back);
}

// The behaviours are disposed before the object is switched off and handed over for destruction.
// Switching it off hides the view right away, whatever time passes until it is destroyed.
void UnitVisual::DestroySelf() {
    LsAgentBehaviour::DisposeAll(GetObject());
    GetObject().SetActive(false);
    GetWorld().Destroy(GetObject(), 1.0);
}

} // namespace zorvan

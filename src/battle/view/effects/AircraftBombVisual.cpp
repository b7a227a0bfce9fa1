/*
 * Carries a bomb from where it was spawned to a point near the attack's target, then chooses the
 * effect of its landing. `Init` works out the speeds from the delay, `Update` passes frame time to
 * `Step`, and the landing plays the effect before the bomb goes back to its pool. The effect names
 * must be set before `Init`, which lands the bomb itself when the delay is zero or less. The
 * target's view and the bomber group each limit how often effects show.
 */
#include "battle/view/effects/AircraftBombVisual.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/AttackInfo.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/AxisMask.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewMath.h"
#include "engine/animation/Smoothing.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <cmath>
#include <limits>

namespace zorvan {

void AircraftBombVisual::Awake() {
    if (!sprite) {
        sprite = Ref<SpriteRenderer>(GetObject().GetComponent<SpriteRenderer>());
    }
}

AircraftBombVisual& AircraftBombVisual::Init(AircraftGroupVisual& owner, const AttackInfoPtr& attack) {
    group = Ref<AircraftGroupVisual>(&owner);
    info = attack;
    // A hit is scattered over a smaller range than a miss, so a splash shows farther from the
    // aimed point.
    target = ToVec3(attack->TargetPos) + (attack->IsHit ? AxisMaskClass::Range(AxisMask::XZ, 0.05f, 0.15f)
                                                        : AxisMaskClass::Range(AxisMask::XZ, 0.25f, 0.3f));
    glm::vec3 here = GetObject().transform.Position();
    if (sprite) {
        sprite->flipX = target.x < here.x;
    }
    GetObject().transform.SetLocalEulerAngles({BattleViewContext::Current().MainCameraAngle, 0, 0});
    float t = ToSeconds(attack->Delay);
    if (t <= 0) {
        // A bomb with no time to fall lands where it is aimed at once.
        GetObject().transform.SetPosition(target);
        falling = false;
        PlayEffect();
        Despawn();
        return *this;
    }
    // Speeds without direction: `Step` moves each axis toward the target, whichever side that lies
    // on.
    glm::vec3 d = glm::abs(target - here);
    velocity = {d.x / t, 0, d.z / t};
    // Falling from rest covers a * t * t / 2, so a drop of 4 units in 2 seconds needs a = 2.
    a = 2 * d.y / (t * t);
    falling = true;
    return *this;
}

AircraftBombVisual& AircraftBombVisual::SetHitEffect(std::string effect) {
    hitEffect = std::move(effect);
    return *this;
}

AircraftBombVisual& AircraftBombVisual::SetMissEffect(std::string effect) {
    missEffect = std::move(effect);
    return *this;
}

void AircraftBombVisual::Update() {
    if (!falling || (LsManager::Instance() && LsManager::Paused())) {
        return;
    }
    Step(float(GetWorld().time.deltaTime));
}

void AircraftBombVisual::Step(float dt) {
    Transform& transform = GetObject().transform;
    glm::vec3 p = transform.Position();
    // Each axis stops at the target, so a long frame can't overshoot. The height uses the speed
    // from before this step, so the first step doesn't lower the bomb.
    glm::vec3 next(MoveTowards(p.x, target.x, velocity.x * dt), MoveTowards(p.y, target.y, velocity.y * dt),
                   MoveTowards(p.z, target.z, velocity.z * dt));
    glm::vec3 gap = next - target;
    // The limit is the smallest normal float, so this in effect waits until all three axes have
    // reached the target exactly.
    if (glm::dot(gap, gap) < std::numeric_limits<float>::min()) {
        transform.SetPosition(next);
        falling = false;
        PlayEffect();
        Despawn();
        return;
    }
    transform.SetPosition(next);
    bool flipped = sprite && sprite->flipX;
    // Half the angle of the fall, so the bomb tips further as its downward speed grows. The sign
    // turns with the flipped sprite.
    float roll = AtanDegrees(velocity.y, velocity.x) * 0.5f;
    transform.SetLocalEulerAngles({BattleViewContext::Current().MainCameraAngle, 0, flipped ? roll : -roll});
    velocity.y += a * dt;
}

void AircraftBombVisual::PlayEffect() {
    AircraftGroupVisual* owner = group.Get();
    UnitVisualLink* view = info ? UnitVisualLinks::Get(info->Target) : nullptr;
    bool hit = info && info->IsHit;
    const std::string* show = nullptr;
    // With no view to ask, a miss shows freely and a hit is limited by the group's interval.
    if (!view) {
        if (!hit) {
            show = &missEffect;
        } else if (owner && owner->CanPlayBombVFX(true)) {
            show = &hitEffect;
        }
    } else if (view->CanPlayVFX(hit ? UnitVFX::Hit : UnitVFX::Miss, info->DamageType, true)) {
        if (hit) {
            show = &hitEffect;
            if (owner) {
                // The answer is ignored: the call is made to start the group's interval, so that
                // hits on targets without a view count this one too.
                owner->CanPlayBombVFX(true);
            }
        } else {
            show = &missEffect;
        }
    } else if (hit && owner) {
        // The target's view refused the effect, yet the hit still starts the group's interval if
        // that has run out.
        owner->CanPlayBombVFX(true);
    }
    if (show && !show->empty()) {
        EffectPool::Spawn(*show, GetObject().transform.Position());
    }
}

void AircraftBombVisual::Despawn() {
    if (pool && pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    } else {
        GetObject().SetActive(false);
    }
}

// Drops the attack, which `PlayEffect` reads, so the effect has to be played before the bomb is
// despawned.
void AircraftBombVisual::OnDespawned(Pool&) {
    pool = nullptr;
    falling = false;
    info.reset();
}

void AircraftBombVisual::Reflect(TypeBuilder<AircraftBombVisual>& type) {
    type.Field("sprite", &AircraftBombVisual::sprite);
}

} // namespace zorvan

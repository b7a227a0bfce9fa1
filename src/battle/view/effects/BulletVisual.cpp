/*
 * Draws a shot from spawn to impact with a shell borrowed from a pool. CreateVisual spawns the
 * shell hidden, and Init picks one of two modes: a timed flight computed here, or following a
 * collider logic whose attack and exhaust events arrive through subscriptions. Visualize advances
 * the chosen mode. Both modes finish in Despawn, directly when the timed flight runs out and
 * through a short timer after a collider event, and the flight counter ties those timers to the
 * flight that started them.
 */
#include "battle/view/effects/BulletVisual.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/TrailEffect.h"
#include "battle/view/effects/UnitVisualLink.h"
#include "battle/view/effects/ViewMath.h"
#include "battle/view/effects/ViewRandom.h"
#include "engine/animation/Smoothing.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace zorvan {
namespace {

float CameraAngle() {
    return BattleViewContext::Current().MainCameraAngle;
}

} // namespace

BulletVisual::ShotPoints BulletVisual::DefaultPoints(const BulletInfo& bullet) {
    ShotPoints points;
    points.source = ToVec3(bullet.SourcePos);
    points.target = bullet.IsHit && bullet.Target ? DamagePoint(*bullet.Target) : ToVec3(bullet.TargetPos);
    if (bullet.RollOffsetRequested) {
        if (bullet.IsHit) {
            points.offset = {ViewRandom::Range(-0.1f, 0.1f), 0, ViewRandom::Range(-0.1f, 0.1f)};
        } else {
            // Init mirrors x for shots flying left, so a miss lands 0.375 to 0.625 beyond the aim
            // point along x in either direction, while a hit stays within 0.1 of it.
            points.offset = {ViewRandom::Range(0.375f, 0.625f), 0, ViewRandom::Range(-0.625f, -0.375f)};
        }
    }
    return points;
}

BulletVisual* BulletVisual::CreateVisual(const BulletInfoPtr& bullet, const ShotPoints& points) {
    if (!bullet) {
        return nullptr;
    }
    Object* shell = EffectPool::Spawn(GetProjectileEffect(bullet.get()), points.source);
    if (!shell) {
        return nullptr;
    }
    TrailEffect::ClearAll(*shell);
    auto* view = shell->GetComponent<BulletVisual>();
    if (!view) {
        // Without this component nothing would steer or despawn the shell, so it goes straight
        // back.
        EffectPool::Return(*shell);
        return nullptr;
    }
    view->Init(bullet, points);
    return view;
}

void BulletVisual::OnDestroy() {
    cancel.Dispose();
    LsAgentBehaviour::OnDestroy();
}

void BulletVisual::OnSpawned(Pool& from) {
    pool = &from;
    info.reset();
    visualize = Mode::Idle;
    // The shell stays hidden until Visualize activates it, and Visualize does nothing while info
    // is empty, so nothing shows between the spawn and Init.
    GetObject().SetActive(false);
    Register();
}

void BulletVisual::OnDespawned(Pool&) {
    pool = nullptr;
    info.reset();
    visualize = Mode::Idle;
    // Timers still pending from this flight hold the old number and so do nothing when they fire.
    ++flight;
    Dispose();
}

void BulletVisual::Init(const BulletInfoPtr& bullet, const ShotPoints& points) {
    info = bullet;
    ++flight;
    source = points.source;
    aim = points.target;
    leftToRight = points.source.x < points.target.x;
    followVelocity = glm::vec3(0);
    GetObject().transform.SetLocalPosition(source);
    if (bullet->IsCollider()) {
        InitCollider();
    } else {
        float dir = leftToRight ? 1.0f : -1.0f;
        // Holds only the scatter here; InitNormal reads it and overwrites it with the full blend
        // term, so this must come first.
        finalOffset = glm::vec3(dir * points.offset.x, points.offset.y, points.offset.z);
        InitNormal();
    }
}

// The curve is computed as if flying right and then mirrored by the sign. Its z is 0, so movement
// in depth comes from the blend in NormalVisualize alone.
glm::vec3 BulletVisual::Arc(float t) const {
    float dir = leftToRight ? 1.0f : -1.0f;
    return {(vx * t - Define::FloatAirResist * t * t) * dir, vy * t - Define::FloatHalfGravity * t * t, 0};
}

void BulletVisual::SetRoll(float roll) {
    GetObject().transform.SetLocalEulerAngles({CameraAngle(), 0, roll});
}

void BulletVisual::InitNormal() {
    visualize = Mode::Normal;
    timer = 0;
    duration = ToSeconds(info->Duration);
    if (info->FlyingInfo) {
        const BulletFlyingInfo& flying = *info->FlyingInfo;
        vx = (flying.Speed * flying.Deg.Cos).ToFloat();
        vy = (flying.Speed * flying.Deg.Sin).ToFloat();
    } else {
        // The arc keeps its drag and gravity terms even with zero speed; the blend cancels them by
        // the end of the flight.
        vx = vy = 0;
    }
    targetPos = aim;
    lastOffset = glm::vec3(0);
    // The scatter, less the start and the whole arc: what the blend adds so that the flight ends on the aim point.
    finalOffset = finalOffset - source - Arc(duration);
    SetRoll(leftToRight ? 0.0f : 180.0f);
    if (info->StraightMode) {
        glm::vec3 d = aim - source;
        SetRoll(HalfRoll(d.z, d.x, leftToRight));
    }
}

void BulletVisual::InitCollider() {
    visualize = Mode::Collider;
    glm::vec3 d = aim - source;
    SetRoll(HalfRoll(d.z, d.x, leftToRight));
    Ref<BulletVisual> self(this);
    BulletColliderLogic* collider = info->ColliderLogic;
    Disposable hits = collider->ObserveAttack().Subscribe([self](const AttackInfoPtr& attack) {
        if (self) {
            self->OnHit(attack);
        }
    });
    Disposable exhaust = collider->ObserveExhaust().Subscribe([self](BulletColliderLogic*) {
        if (self) {
            self->OnExhaust();
        }
    });
    // Both subscriptions go into one handle, so that replacing or disposing cancel ends them
    // together.
    cancel.Set(Disposable([hits, exhaust] {
        hits.Dispose();
        exhaust.Dispose();
    }));
}

void BulletVisual::Visualize() {
    if (!info) {
        return;
    }
    if (!GetObject().ActiveSelf()) {
        // A collider shot stays hidden until its logic has started.
        if (info->ColliderLogic && !info->ColliderLogic->Started) {
            return;
        }
        GetObject().SetActive(true);
    }
    if (visualize == Mode::Normal) {
        NormalVisualize();
    } else if (visualize == Mode::Collider) {
        ColliderVisualize();
    }
}

void BulletVisual::NormalVisualize() {
    // A duration of zero skips this branch, which also keeps the division below from dividing by
    // zero.
    if (timer < duration) {
        float r = timer / duration;
        // Eases the end point toward the target's current anchor. When no link is found, the end
        // point keeps its last value, at first the aim point.
        if (UnitVisualLink* target = UnitVisualLinks::Get(info->Target)) {
            targetPos = SmoothDamp(targetPos, target->DamageAnchor().transform.Position(), followVelocity,
                                   LsManager::FloatDeltaTime, float(GetWorld().time.deltaTime));
        }
        glm::vec3 arc = Arc(timer);
        // Along x, with source 0, target 10, scatter 0.5 and a full arc of 8, finalOffset is 0.5 -
        // 0 - 8 = -7.5. At r = 1 this gives 0 + 8 + (10 - 7.5) = 10.5, the target plus its
        // scatter.
        glm::vec3 position = source + arc + r * (targetPos + finalOffset);
        if (info->StraightMode) {
            position.y = source.y + (targetPos.y - source.y) * r;
        }
        GetObject().transform.SetLocalPosition(position);
        if (!info->StraightMode) {
            // The roll follows the step of the bare arc since the last call, leaving out the blend
            // toward the target.
            glm::vec3 d = arc - lastOffset;
            SetRoll(HalfRoll(d.y, d.x, leftToRight));
            lastOffset = arc;
        }
        timer += float(GetWorld().time.deltaTime);
        return;
    }
    UnitVisualLink* target = UnitVisualLinks::Get(info->Target);
    // A target without a view cannot refuse the effect, so it is shown.
    bool show = !target || target->CanPlayVFX(info->IsHit ? UnitVFX::Hit : UnitVFX::Miss, info->DamageType, true);
    if (show) {
        EffectPool::Spawn(GetFinalEffect(info.get()), GetObject().transform.Position());
    }
    Despawn();
}

void BulletVisual::ColliderVisualize() {
    if (!info || !info->ColliderLogic) {
        return;
    }
    glm::vec3 projectile = ToVec3(info->ColliderLogic->Pos());
    // Height stays at the muzzle's level; only x and z follow the simulated projectile.
    glm::vec3 goal(projectile.x, source.y, projectile.z);
    Transform& transform = GetObject().transform;
    transform.SetPosition(SmoothDamp(transform.Position(), goal, followVelocity, LsManager::FloatDeltaTime,
                                     float(GetWorld().time.deltaTime)));
}

void BulletVisual::OnHit(const AttackInfoPtr& attack) {
    // The shell may be back in its pool before the damage lands, so what the effect needs is taken now.
    std::string hitEffect = GetHitEffect(info.get());
    std::string minusCritEffect = GetMinusCritEffect(info.get());
    glm::vec3 shellPos = GetObject().transform.Position();
    DamageType type = attack->DamageType;
    attack->BeforeDamage([hitEffect, minusCritEffect, shellPos, type](const DamageInfoPtr& damage) {
        UnitLogic* unit = damage->Target();
        UnitVisualLink* view = UnitVisualLinks::Get(unit);
        if (view && !view->CanPlayVFX(UnitVFX::Hit, type, true)) {
            return;
        }
        const std::string& name = damage->IsMinusCrit ? minusCritEffect : hitEffect;
        glm::vec3 point = view ? view->DamageAnchor().transform.Position()
                               : (unit ? glm::vec3(ToVec3(unit->Pos()).x, 0.5f, ToVec3(unit->Pos()).z) : shellPos);
        // The effect sits halfway between shell and target: x 2 and x 4 give x 3. With neither
        // view nor unit, both points are the shell's and so is the result.
        EffectPool::Spawn(name, (shellPos + point) * 0.5f);
    });
    Ref<BulletVisual> self(this);
    // Several hits may each start a timer. The first to fire despawns the shell and moves the
    // counter on, which disarms the others.
    int mine = flight;
    ViewTimer(FixedPoint::Tenth).Subscribe([self, mine](int32_t) {
        if (self && self->flight == mine) {
            self->Despawn();
        }
    });
}

void BulletVisual::OnExhaust() {
    Ref<BulletVisual> self(this);
    int mine = flight;
    ViewTimer(FixedPoint::Tenth).Subscribe([self, mine](int32_t) {
        if (self && self->flight == mine && self->info) {
            EffectPool::Spawn(GetMissEffect(self->info.get()), self->GetObject().transform.Position());
            self->Despawn();
        }
    });
}

void BulletVisual::Despawn() {
    // Setting an empty handle drops the collider subscriptions but leaves cancel usable for the
    // shell's next flight; OnDestroy disposes it for good.
    cancel.Set(Disposable());
    ++flight;
    if (pool && pool->IsSpawned(GetObject())) {
        pool->Despawn(GetObject());
    } else {
        GetWorld().Destroy(GetObject());
    }
}

} // namespace zorvan

#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/BulletFlyingInfo.h"
#include "core/FixedVector.h"
#include "core/Observable.h"
#include "data/BattleEnums.h"

#include <memory>
#include <string>

namespace zorvan {

/// The description of one projectile for the views and for skill events. The simulation fills it in battle
/// coordinates; a view that has the units' anchors moves the end points onto them, and scatters the impact point
/// when `RollOffsetRequested` is set, from its own random source.
class BulletInfo {
public:
    BulletColliderLogic* ColliderLogic = nullptr;
    /// Keeps the collider shot alive for the views.
    std::shared_ptr<BulletColliderLogic> Collider;
    AttackInfoPtr AttackInfo;
    FixedVector SourcePos;
    UnitLogic* Target = nullptr;
    FixedVector TargetPos;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    bool IsHit = false;
    bool IsGraze = false;
    bool IsMinusCrit = false;
    bool RollOffsetRequested = false;
    std::shared_ptr<zorvan::BulletFlyingInfo> FlyingInfo;
    FixedPoint Duration;
    bool IgnoreOpenFireInterval = false;
    std::string OpenFireEffect;
    std::string ProjectileEffect;
    std::string HitEffect;
    std::string GrazeEffect;
    std::string MinusCritEffect;
    std::string MissEffect;
    bool StraightMode = false;

    bool IsCollider() const { return ColliderLogic != nullptr; }
    WeaponLogic* Weapon() const;
    Observable<DamageInfoPtr> ObserveBeforeDamage() const;
    Observable<DamageInfoPtr> ObserveAfterDamage() const;
};

/// The record of an ordinary shell; it learns whether its damage was a negative critical when the damage is
/// computed. Null for a null attack.
BulletInfoPtr ToBulletInfo(const AttackInfoPtr& info, bool rollOffset);
/// The record of a collider shot: a straight path from the launcher's guns (or, for a shot placed apart from its
/// launcher, from the shot's own place at the guns' height) to the shot's end point, moved by as much.
BulletInfoPtr ToBulletInfo(const std::shared_ptr<BulletColliderLogic>& collider);
/// The launch point: the attack anchor of the unit's view, or without one the unit's position at the given height.
FixedVector GetBulletSourcePos(const UnitLogic& unit, FixedPoint defaultAltitude);

// The effect names of a shot: its own when set, else its damage type's; empty for no record.
std::string GetOpenFireEffect(const BulletInfo* info);
std::string GetProjectileEffect(const BulletInfo* info);
std::string GetHitEffect(const BulletInfo* info);
std::string GetGrazeEffect(const BulletInfo* info);
std::string GetMinusCritEffect(const BulletInfo* info);
std::string GetMissEffect(const BulletInfo* info);
/// The impact effect by outcome: a miss, a graze, a negative critical, else a hit.
std::string GetFinalEffect(const BulletInfo* info);

} // namespace zorvan

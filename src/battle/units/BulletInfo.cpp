/*
 * Turns attacks and collider shots into the records that views draw from, and picks the effect
 * names for them. An ordinary attack is already decided, so its record copies the outcome and
 * carries a ballistic flight. A collider shot is still under way, so its record holds a straight
 * path and reaches later attacks through the shot itself. The simulation's own positions decide
 * flight times, while view anchors only shift the end points.
 */
#include "battle/units/BulletInfo.h"

#include "battle/units/AttackInfo.h"
#include "battle/units/BattleViews.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

WeaponLogic* BulletInfo::Weapon() const {
    // A collider record carries no AttackInfo, so the shot is asked first.
    if (ColliderLogic) {
        return ColliderLogic->Weapon();
    }
    return AttackInfo ? AttackInfo->Weapon : nullptr;
}

Observable<DamageInfoPtr> BulletInfo::ObserveBeforeDamage() const {
    // A collider shot has no attack until it strikes. SelectMany joins the damage stream of the
    // attack it publishes then, so one can subscribe while the shot is in the air.
    if (Collider) {
        return Collider->ObserveAttack().SelectMany(
            [](const AttackInfoPtr& attack) { return zorvan::ObserveBeforeDamage(attack); });
    }
    return zorvan::ObserveBeforeDamage(AttackInfo);
}

Observable<DamageInfoPtr> BulletInfo::ObserveAfterDamage() const {
    if (Collider) {
        return Collider->ObserveAttack().SelectMany(
            [](const AttackInfoPtr& attack) { return zorvan::ObserveAfterDamage(attack); });
    }
    return zorvan::ObserveAfterDamage(AttackInfo);
}

FixedVector GetBulletSourcePos(const UnitLogic& unit, FixedPoint defaultAltitude) {
    // The records are for the views alone, so they may start where the views hold the guns.
    GameManagerInstance* manager = GameManager::Instance();
    if (manager && manager->Views) {
        if (std::optional<FixedVector> anchor = manager->Views->AttackAnchor(unit)) {
            return *anchor;
        }
    }
    FixedVector pos = unit.Pos();
    // Only the height is replaced; the unit's column and row stay.
    return {pos.x, defaultAltitude, pos.z};
}

// The attack must have a source, which is read without a null test. `rollOffset` is only passed on
// as a request, and no scatter is rolled here.
BulletInfoPtr ToBulletInfo(const AttackInfoPtr& info, bool rollOffset) {
    if (!info) {
        return nullptr;
    }
    auto record = std::make_shared<BulletInfo>();
    record->AttackInfo = info;
    record->SourcePos = GetBulletSourcePos(*info->Source, FixedPoint::Half);
    record->Target = info->Target;
    record->TargetPos = info->TargetPos;
    // A shell that hits lands where the target's view takes its hits, when it has one.
    if (GameManagerInstance* manager = GameManager::Instance();
        info->IsHit && info->Target && manager && manager->Views) {
        if (std::optional<FixedVector> anchor = manager->Views->DamageAnchor(*info->Target)) {
            record->TargetPos = *anchor;
        }
    }
    record->DamageType = info->DamageType;
    record->IsHit = info->IsHit;
    record->IsGraze = info->IsGraze;
    // Held weakly: the record holds the attack, and a strong hold back would keep both alive for good.
    std::weak_ptr<BulletInfo> weak = record;
    info->BeforeDamage([weak](const DamageInfoPtr& damage) {
        if (auto live = weak.lock()) {
            live->IsMinusCrit = damage->IsMinusCrit;
        }
    });
    // A flight already worked out for the attack is shared, so that both keep the same timing.
    if (info->BulletFlyingInfo) {
        record->FlyingInfo = info->BulletFlyingInfo;
    } else {
        // Uses battle positions instead of the anchors stored above, so the duration is the same
        // with or without views. Without a target the shell flies to the attack's aim point.
        FixedVector aim = info->Target ? info->Target->Pos() : info->TargetPos;
        record->FlyingInfo = std::make_shared<BulletFlyingInfo>(info->Source->Pos(), aim, info->DamageType);
    }
    record->Duration = record->FlyingInfo->Time;
    record->RollOffsetRequested = rollOffset;
    return record;
}

BulletInfoPtr ToBulletInfo(const std::shared_ptr<BulletColliderLogic>& collider) {
    if (!collider) {
        return nullptr;
    }
    auto record = std::make_shared<BulletInfo>();
    // IsCollider and Weapon read this raw pointer, which stays valid because the shared pointer
    // beside it owns the shot.
    record->ColliderLogic = collider.get();
    record->Collider = collider;
    record->SourcePos = GetBulletSourcePos(*collider->Launcher, FixedPoint::Half);
    // A shot moved away from its launcher starts at its own column and row but keeps the height of
    // the guns.
    if (collider->Pos() != collider->Launcher->Pos()) {
        record->SourcePos.x = collider->Pos().x;
        record->SourcePos.z = collider->Pos().z;
    }
    // Shifts the end by the same offset as the start, which keeps the path parallel. With the shot
    // at (2, 0, 1), its end at (12, 0, 1) and the guns at (3, 1, 1), the target becomes (13, 1,
    // 1).
    record->TargetPos = record->SourcePos - collider->Pos() + collider->FinalPos;
    record->DamageType = collider->DamageType();
    // FlyingInfo stays null on this path, so readers have to tell straight shots apart before
    // using it.
    record->StraightMode = true;
    return record;
}

namespace {

// Serves the effect getters below: the member pointer names the record's own text, and the
// function supplies the damage type's when that text is empty.
std::string Own(const BulletInfo* info, const std::string BulletInfo::*field, std::string (*fallback)(DamageType)) {
    if (!info) {
        return {};
    }
    const std::string& own = info->*field;
    return own.empty() ? fallback(info->DamageType) : own;
}

} // namespace

std::string GetOpenFireEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::OpenFireEffect, &DamageTypeClass::OpenFireEffect);
}
std::string GetProjectileEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::ProjectileEffect, &DamageTypeClass::ProjectileEffect);
}
std::string GetHitEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::HitEffect, &DamageTypeClass::HitEffect);
}
std::string GetGrazeEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::GrazeEffect, &DamageTypeClass::GrazeEffect);
}
std::string GetMinusCritEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::MinusCritEffect, &DamageTypeClass::MinusCritEffect);
}
std::string GetMissEffect(const BulletInfo* info) {
    return Own(info, &BulletInfo::MissEffect, &DamageTypeClass::MissEffect);
}

// The order of the tests sets the priority: a graze that is also a negative critical shows the
// graze effect. IsMinusCrit is false until the damage has been computed, so asking earlier can
// give the plain hit effect.
std::string GetFinalEffect(const BulletInfo* info) {
    if (!info) {
        return {};
    }
    if (!info->IsHit) {
        return GetMissEffect(info);
    }
    if (info->IsGraze) {
        return GetGrazeEffect(info);
    }
    if (info->IsMinusCrit) {
        return GetMinusCritEffect(info);
    }
    return GetHitEffect(info);
}

} // namespace zorvan

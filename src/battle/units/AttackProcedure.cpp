/*
 * Collects the numbers of an attack and turns them into `AttackInfo` objects. Each setter goes
 * through `Store`, which tracks whether a member was set explicitly or only holds a default.
 * Setting a source or target also fills in defaults from that unit, so explicit values win
 * whichever order the calls come in. The delta and type-switch setters are the exception: they
 * work on the value present at that moment, so the source has to be set first. `CreateInfo` checks
 * the required members, works out the shell flight and settles the hit, and can be called again
 * for further attacks.
 */
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"
#include "core/InvalidOperationError.h"

namespace zorvan {

// Writes the value according to the mode and returns whether it was written. `Override` writes and
// marks regardless, `OverrideFalse` does so only while the member is unmarked, and `Default`
// writes without marking. Two defaults of 0.5 and then 0.7 therefore leave 0.7, while an override
// of 0.9 survives both.
template <typename V>
bool AttackProcedure::Store(Item<V>& item, V value, Mode mode) {
    switch (mode) {
    case Mode::Override:
        item.value = value;
        item.set = true;
        return true;
    case Mode::OverrideFalse:
        if (item.set) {
            return false;
        }
        item.value = value;
        item.set = true;
        return true;
    case Mode::Default:
        if (item.set) {
            return false;
        }
        item.value = value;
        return true;
    }
    return false;
}

// A null source is stored and marked as set but supplies no defaults, so those from an earlier
// source stay in place.
void AttackProcedure::StoreSource(UnitLogic* unit, Mode mode) {
    if (!Store(member.Source, unit, mode) || !unit) {
        return;
    }
    // The source's own numbers become the defaults; members already set keep their values.
    if (unit->DefaultWeapon) {
        // Being a default, this type does not satisfy the check in `CreateInfo`; the damage type
        // still has to be set explicitly.
        Store(member.DamageType, unit->DefaultWeapon->DamageType, Mode::Default);
    }
    // The final values are read now. Later changes to the unit's attributes reach the procedure
    // only if the source is set again, and then only for unmarked members.
    if (UnitStatus* status = unit->Status.get()) {
        Store(member.HitRate, status->HitRate->Final(), Mode::Default);
        Store(member.CritRate, status->CritRate->Final(), Mode::Default);
        Store(member.CritMultiplier, status->CritMultiplier->Final(), Mode::Default);
        Store(member.BurnRate, status->BurningRate->Final(), Mode::Default);
        Store(member.FloodRate, status->FloodingRate->Final(), Mode::Default);
    }
}

void AttackProcedure::StoreTarget(UnitLogic* unit, Mode mode) {
    if (!Store(member.Target, unit, mode) || !unit) {
        return;
    }
    // The position at this moment is kept as a default, so setting another target replaces it,
    // unless `SetTargetPos` was called.
    Store(member.TargetPos, unit->Pos(), Mode::Default);
}

AttackProcedure& AttackProcedure::SetSource(UnitLogic* unit) {
    StoreSource(unit, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetTarget(UnitLogic* unit) {
    StoreTarget(unit, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetTargetPos(FixedVector pos) {
    Store(member.TargetPos, pos, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetDamageType(zorvan::DamageType type) {
    Store(member.DamageType, type, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetPower(FixedPoint power) {
    Store(member.Power, power, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetDelay(FixedPoint delay) {
    Store(member.Delay, delay, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetIsHit(bool isHit) {
    Store(member.IsHit, isHit, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetHitRate(FixedPoint rate) {
    Store(member.HitRate, rate, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetCritRate(FixedPoint rate) {
    Store(member.CritRate, rate, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetCritMultiplier(FixedPoint value) {
    Store(member.CritMultiplier, value, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetBurnRate(FixedPoint rate) {
    Store(member.BurnRate, rate, Mode::Override);
    return *this;
}
AttackProcedure& AttackProcedure::SetFloodRate(FixedPoint rate) {
    Store(member.FloodRate, rate, Mode::Override);
    return *this;
}
// Adds to the current value, default or not, and marks the sum as set. After a source with 0.8, a
// delta of 0.1 gives 0.9. Called before `SetSource`, it adds to the initial value, and the marked
// result then keeps the source's rate out. The other delta setters work the same way.
AttackProcedure& AttackProcedure::SetHitRateDelta(FixedPoint delta) {
    return SetHitRate(member.HitRate.value + delta);
}
AttackProcedure& AttackProcedure::SetCritRateDelta(FixedPoint delta) {
    return SetCritRate(member.CritRate.value + delta);
}
AttackProcedure& AttackProcedure::SetCritMultiplierDelta(FixedPoint delta) {
    return SetCritMultiplier(member.CritMultiplier.value + delta);
}
AttackProcedure& AttackProcedure::SetBurnRateDelta(FixedPoint delta) {
    return SetBurnRate(member.BurnRate.value + delta);
}
AttackProcedure& AttackProcedure::SetFloodRateDelta(FixedPoint delta) {
    return SetFloodRate(member.FloodRate.value + delta);
}
// Converts the type held now, even a default from the source's weapon, and marks the result as
// set, which is enough for the check in `CreateInfo`.
AttackProcedure& AttackProcedure::SetDamageTypeToAP() {
    return SetDamageType(DamageTypeClass::SwitchToAP(member.DamageType.value));
}
AttackProcedure& AttackProcedure::SetDamageTypeToHE() {
    return SetDamageType(DamageTypeClass::SwitchToHE(member.DamageType.value));
}
AttackProcedure& AttackProcedure::SetIsGraze(bool value) {
    IsGraze = value;
    return *this;
}
AttackProcedure& AttackProcedure::SetIsDot(bool value) {
    IsDot = value;
    return *this;
}
AttackProcedure& AttackProcedure::SetNoMinusCrit(bool value) {
    NoMinusCrit = value;
    return *this;
}
AttackProcedure& AttackProcedure::SetCanBurn(bool value) {
    CanBurn = value;
    return *this;
}
AttackProcedure& AttackProcedure::SetWeapon(WeaponLogic* weapon) {
    Weapon = weapon;
    return *this;
}
AttackProcedure& AttackProcedure::SetOverwriteBulletDegree(std::optional<FixedPoint> degree) {
    OverwriteBulletDegree = degree;
    return *this;
}
// The group is taken here and not in `CreateInfo`, so all attacks created until the next call
// share one id. Calling it with true again starts a new group.
AttackProcedure& AttackProcedure::SetIsGroupAttack(bool value) {
    if (value) {
        GroupId = GameManager::NextAttackGroup();
    } else {
        GroupId.reset();
    }
    return *this;
}

namespace {

// Dodge is subtracted and the result floored at zero before the side's bonus is added, so dodge
// cannot eat into the bonus. With a bonus of 0.05, a rate of 0.9 against a dodge of 0.2 gives
// 0.75, and 0.1 against 0.3 gives 0.05. No upper limit is applied, and an attack without a source
// gets the enemy bonus.
FixedPoint CalcFinalHitRate(const AttackProcedure& procedure) {
    FixedPoint rate = procedure.HitRate();
    UnitLogic* target = procedure.Target();
    if (IsAlive(target)) {
        rate -= target->Status->DodgeRate->Final();
    }
    rate = FixedPoint::Max(rate, FixedPoint::Zero);
    UnitLogic* source = procedure.Source();
    if (source && source->Side() == UnitSide::Player) {
        rate += GameManager::PlayerHitRateUp();
    } else {
        rate += Define::EnemyHitRateUp;
    }
    return rate;
}

} // namespace

AttackInfoPtr AttackProcedure::CreateInfo() {
    if (!member.Source.set) {
        throw InvalidOperationError("Source not set.");
    }
    if (!member.DamageType.set) {
        throw InvalidOperationError("DamageType not set.");
    }
    if (!member.Target.set && !member.TargetPos.set) {
        throw InvalidOperationError("Target or TargetPos not set.");
    }
    if (!member.Power.set) {
        throw InvalidOperationError("Power not set.");
    }
    std::shared_ptr<zorvan::BulletFlyingInfo> flying;
    UnitLogic* source = member.Source.value;
    // An explicit delay, damage over time or a missing source skips the flight, and
    // `BulletFlyingInfo` then stays null.
    if (!member.Delay.set && !IsDot && source && DamageTypeClass::IsBullet(member.DamageType.value)) {
        UnitLogic* target = member.Target.value;
        // A target's current position takes precedence over the stored `TargetPos`, which may date
        // from when the target was set.
        FixedVector aim = target ? target->Pos() : member.TargetPos.value;
        FixedPoint degree =
            OverwriteBulletDegree.value_or(FixedPoint(DamageTypeClass::BulletDegree(member.DamageType.value)));
        flying = std::make_shared<zorvan::BulletFlyingInfo>(source->Pos(), aim, degree);
        // A default: every attack of the procedure recomputes the flight from the positions of the moment.
        Store(member.Delay, flying->Time, Mode::Default);
    }
    auto info = std::make_shared<AttackInfo>();
    info->GroupId = GroupId;
    info->Source = source;
    info->CritRate = member.CritRate.value;
    info->CritMultiplier = member.CritMultiplier.value;
    info->Target = member.Target.value;
    info->TargetPos = member.TargetPos.value;
    info->DamageType = member.DamageType.value;
    // Both start equal. Burning and flooding are computed from `Power`, so a change made to it by
    // an observer leaves the starting value readable in `OriginPower`.
    info->OriginPower = member.Power.value;
    info->Power = member.Power.value;
    info->Delay = member.Delay.value;
    info->IsHit = member.IsHit.value;
    info->IsGraze = IsGraze;
    info->IsDot = IsDot;
    info->NoMinusCrit = NoMinusCrit;
    info->CanBurn = CanBurn;
    info->BurnRate = member.BurnRate.value;
    info->FloodRate = member.FloodRate.value;
    info->Weapon = Weapon;
    info->BulletFlyingInfo = flying;
    // A preset result bypasses the roll and uses no random draws. The rate becomes 1 or 0 to agree
    // with it, and a graze is kept only together with a hit.
    if (member.IsHit.set) {
        info->HitRate = member.IsHit.value ? FixedPoint::One : FixedPoint::Zero;
        info->IsGraze = member.IsHit.value && IsGraze;
    } else {
        // The rate has to be in place before `RollHit`, which reads it and overwrites the `IsHit`
        // and `IsGraze` values copied above.
        info->HitRate = CalcFinalHitRate(*this);
        info->RollHit();
    }
    return info;
}

Disposable AttackProcedure::Apply(const Subject<AttackInfoPtr>* subject) {
    return CreateInfo()->Apply(subject);
}

// Later setter calls on the copy or the original do not affect each other, though both point to
// the same units. The weapon, attack group and flags such as `IsDot` must be set again on the
// copy. A computed flight delay is copied unmarked, so the copy works out its own.
std::shared_ptr<AttackProcedure> AttackProcedure::Clone() const {
    auto copy = std::make_shared<AttackProcedure>();
    copy->member = member;
    return copy;
}

} // namespace zorvan

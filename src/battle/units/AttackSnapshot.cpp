/*
 * Copies a unit's attack numbers at one moment and later builds attack procedures or aircraft from
 * them. The unit constructor reads the final attributes and divides the power among the weapons;
 * the weapon constructor delegates to it and then adds what belongs to the weapon and its slot.
 * `ToProcedure` passes the numbers on as explicit values, while `ToBomber` hands the snapshot
 * itself to the new aircraft.
 */
#include "battle/units/AttackSnapshot.h"

#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/WeaponLogic.h"
#include "core/Log.h"

#include <fmt/format.h>

namespace zorvan {

// `Power` is the share of one weapon: 120 with a count of 3 gives 40. The count must not be zero,
// and the unit must have a status.
AttackSnapshot::AttackSnapshot(UnitLogic* unit, zorvan::DamageType damageType, std::optional<int> weaponCount)
    : Unit(unit), DamageType(damageType), WeaponCount(weaponCount.value_or(1)) {
    const UnitStatus& status = *unit->Status;
    Power = status.GetPower(damageType).Final() / FixedPoint(WeaponCount);
    HitRate = status.HitRate->Final();
    CritRate = status.CritRate->Final();
    CritMultiplier = status.CritMultiplier->Final();
    BurnRate = status.BurningRate->Final();
    FloodRate = status.FloodingRate->Final();
    if (DamageTypeClass::IsBomber(damageType)) {
        if (unit->Side() == UnitSide::Player) {
            AircraftHp = status.MaxHp.Value() * Define::PlayerAircraftHpFactor;
        } else {
            // Enemy aircraft take their hit points from the enemy's master data, scaled by the
            // unit's factor; without master data the result is 0.
            AircraftHp = FixedPoint(status.EnemyMaster ? status.EnemyMaster->AircraftHp : 0) * status.HpFactor;
        }
        AircraftHp = AircraftHp * GameManager::AircraftHpModifier(unit->Side());
    }
}

AttackSnapshot::AttackSnapshot(WeaponLogic* weapon) : AttackSnapshot(weapon->Owner, weapon->DamageType, weapon->Count) {
    Weapon = weapon;
    // The power was already divided by the weapon count, so 120 with 3 weapons and a factor of 1.5
    // gives 60 for each.
    Power = Power * weapon->PowerFactor;
    HitRate += weapon->HitRate;
    CritRate += weapon->CritRate;
    const UnitStatus& status = *weapon->Owner->Status;
    // Slot bonuses are added, not multiplied: a unit rate of 0.8, a weapon rate of 0.05 and a slot
    // rate of 0.1 give 0.95.
    if (weapon->IsMain) {
        HitRate += status.HitRateMain->Final();
        CritRate += status.CritRateMain->Final();
    } else {
        HitRate += status.HitRateSub->Final();
        CritRate += status.CritRateSub->Final();
    }
    if (DamageTypeClass::IsBomber(DamageType)) {
        // The lower bound keeps a factor of zero from wiping out the aircraft's hit points.
        AircraftHp = AircraftHp * FixedPoint::Max(weapon->AircraftHpFactor, FixedPoint::Thousandth);
    }
}

AttackSnapshot& AttackSnapshot::SetPowerMultiplier(FixedPoint factor) {
    Power = Power * factor;
    return *this;
}

// Affects only whether `ToProcedure` makes a group attack; `Power` keeps the share computed in the
// constructor.
AttackSnapshot& AttackSnapshot::SetWeaponCount(int count) {
    WeaponCount = count;
    return *this;
}

// With more than one weapon, each call takes a new attack group, so shots meant to share a group
// must come from the same procedure.
std::shared_ptr<AttackProcedure> AttackSnapshot::ToProcedure() const {
    auto procedure = AttackInfo::NewProcedure();
    procedure->Weapon = Weapon;
    // The explicit values come after the source, so they replace the defaults it supplies.
    procedure->SetSource(Unit)
        .SetDamageType(DamageType)
        .SetPower(Power)
        .SetHitRate(HitRate)
        .SetCritRate(CritRate)
        .SetCritMultiplier(CritMultiplier)
        .SetBurnRate(BurnRate)
        .SetFloodRate(FloodRate)
        .SetIsGroupAttack(WeaponCount > 1);
    return procedure;
}

std::shared_ptr<AircraftLogic> AttackSnapshot::ToBomber(std::optional<bool> registerGroup) {
    // Requires the snapshot to be owned by a `shared_ptr` already; on a stack object this call
    // throws.
    auto self = shared_from_this();
    switch (DamageType) {
    case zorvan::DamageType::TorpedoBomber:
        return AircraftLogic::Create<TorpedoBomberLogic>(self, registerGroup);
    case zorvan::DamageType::DiveBomber:
        return AircraftLogic::Create<DiveBomberLogic>(self, registerGroup);
    default:
        Log::Error("Invalid DamageType={} to create bomber. {}", static_cast<int32_t>(DamageType), Unit->Name);
        return AircraftLogic::Create<AircraftLogic>(self, registerGroup);
    }
}

} // namespace zorvan

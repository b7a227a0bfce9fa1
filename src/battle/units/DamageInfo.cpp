/*
 * Turns an attack into a resolved hit, and applies heals. The constructor carries one power value
 * through armour factor, graze or critical roll, the target's damage rates and the global
 * corrections, and rounds up only at the end. The accessors read the shared attack, and the filter
 * adds the outcome bits to those of the attack.
 */
#include "battle/units/DamageInfo.h"

#include "battle/lockstep/LsRand.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

DamageInfo::DamageInfo(AttackInfoPtr attack) : AttackInfo(std::move(attack)) {
    const zorvan::AttackInfo& a = *AttackInfo;
    if (!a.IsHit) {
        return;
    }
    DamageEffect = DamageEffect::Moderate;
    FixedPoint power = a.Power;
    UnitLogic* target = a.Target;
    UnitLogic* source = a.Source;
    UnitStatus* targetStatus = target ? target->Status.get() : nullptr;
    if (targetStatus) {
        FixedPoint factor = Define::WeaponToArmorFactor(a.DamageType, targetStatus->ArmorType);
        power = power * factor;
        // Damage over time keeps Moderate whatever the armour factor is.
        if (!a.IsDot) {
            DamageEffect = DamageEffect::FromFactor(factor);
        }
    }
    // A graze replaces the critical roll. With an armour factor of 0.75, 100 power becomes 75,
    // then 18.75, and with neutral rates ends as 19 damage.
    if (a.IsGraze) {
        power = power / 4;
        DamageEffect = DamageEffect::Slight;
    } else if (!a.IsDot) {
        FixedPoint crit = a.CritRate;
        if (GameManager::InSurpriseAttacking() && source && source->Side() == UnitSide::Player) {
            crit = crit * Define::SurpriseAttackCritRateMultiplier;
        }
        // Negative resistance counts as zero, so it cannot raise the chance; torpedo types ignore
        // resistance altogether.
        if (targetStatus && !DamageTypeClass::IsTorpedo(a.DamageType)) {
            crit = crit - FixedPoint::Max(targetStatus->CritResistRate->Final(), FixedPoint::Zero);
        }
        CritRate = crit;
        if (crit >= FixedPoint::Zero) {
            if (LsRand::Roll(crit)) {
                IsCrit = true;
                // The attack's bonus adds to the type's multiplier: 2 and 0.5 make 2.5.
                power = power * (DamageTypeClass::CritMultiplier(a.DamageType) + a.CritMultiplier);
            }
        } else if (!a.NoMinusCrit) {
            // A negative rate becomes the chance of a weakened hit: 0.1 against a resistance of
            // 0.3 leaves -0.2, a 0.2 chance.
            if (LsRand::Roll(-crit)) {
                IsMinusCrit = true;
                power = power / DamageTypeClass::CritMultiplier(a.DamageType);
            }
        }
    }
    if (targetStatus) {
        power = power * targetStatus->TakeDamageRate->Final();
        if (!a.IsDot) {
            power = power * targetStatus->TakeDirectDamageRate->Final();
        }
    }
    // The source's correction raises damage and the target's lowers it; 0.1 on both sides gives
    // 1.1 * 0.9 = 0.99.
    if (HasGlobalCorrection(source)) {
        power = power * (FixedPoint::One + source->Status->GlobalCorrection);
    }
    if (HasGlobalCorrection(target)) {
        power = power * (FixedPoint::One - target->Status->GlobalCorrection);
    }
    if (power > FixedPoint::Zero) {
        // Rounding up means that even a power of 0.2 deals 1 damage.
        Damage = power.CeilToInt();
        DamageDone = FixedPoint(Damage);
        // Damage equal to the remaining hit points is already deadly. The flag is set from the
        // values at construction and does not follow later changes to `DamageDone`.
        IsDeadly = targetStatus && DamageDone >= targetStatus->Hp.Value();
    }
}

UnitLogic* DamageInfo::Source() const {
    return AttackInfo->Source;
}
UnitLogic* DamageInfo::Target() const {
    return AttackInfo->Target;
}
zorvan::DamageType DamageInfo::DamageType() const {
    return AttackInfo->DamageType;
}
bool DamageInfo::IsHit() const {
    return AttackInfo->IsHit;
}
bool DamageInfo::IsGraze() const {
    return AttackInfo->IsGraze;
}
bool DamageInfo::IsDot() const {
    return AttackInfo->IsDot;
}
bool DamageInfo::NoMinusCrit() const {
    return AttackInfo->NoMinusCrit;
}

DamageInfoFilter DamageInfoFilterClass::FilterType(const DamageInfo& info) {
    auto bits = static_cast<int32_t>(AttackInfoFilterClass::FilteType(*info.AttackInfo));
    if (info.IsCrit) {
        bits |= static_cast<int32_t>(DamageInfoFilter::Crit);
    }
    if (info.IsMinusCrit) {
        bits |= static_cast<int32_t>(DamageInfoFilter::MinusCrit);
    }
    if (info.IsDeadly) {
        bits |= static_cast<int32_t>(DamageInfoFilter::Deadly);
    }
    return static_cast<DamageInfoFilter>(bits);
}

bool DamageInfoFilterClass::Filter(DamageInfoFilter mask, const DamageInfo& info) {
    // One shared bit is enough to pass, and an empty mask matches nothing.
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(FilterType(info))) != 0;
}

void HealInfo::Apply() {
    if (GameManager::IsFinished() || !IsAlive(Target)) {
        return;
    }
    UnitStatus& status = *Target->Status;
    // At 80 of 100 hit points a heal of 50 restores 20; a negative value restores nothing.
    healedValue = FixedPoint::Clamp(Value, FixedPoint::Zero, status.MaxHp.Value() - status.Hp.Value());
    if (healedValue > FixedPoint::Zero) {
        status.Hp.Set(status.Hp.Value() + healedValue);
        // Observers run after the hit points have changed. The heal must be owned by a shared_ptr,
        // or shared_from_this throws.
        Target->HealSubject.OnNext(shared_from_this());
    }
}

} // namespace zorvan

/*
 * Deals damage over time to a unit and shifts its attack speed while the effect lasts. One tick
 * walks the burning instances and strikes once for each, through a single procedure prepared in
 * OnInit.
 */
#include "battle/units/Burning.h"

#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

Burning::Burning(FixedPoint tickDamage, FixedPoint duration, UnitLogic* sourceUnit)
    : IndependentEffect(duration, Define::BurningTickInterval, std::nullopt, zorvan::EffectGroup::Burning, sourceUnit),
      TickDamage(tickDamage) {
    EffectType = zorvan::EffectType::Harmful;
}

// Spreads a total over the duration: 100 over 10 seconds with a tick every 2 would give 20 a tick.
// A duration of zero or less gives no damage and avoids the division.
std::shared_ptr<Burning> Burning::InTotal(FixedPoint totalDamage, FixedPoint duration, UnitLogic* source) {
    FixedPoint tick =
        duration > FixedPoint::Zero ? totalDamage * Define::BurningTickInterval / duration : FixedPoint::Zero;
    return std::make_shared<Burning>(tick, duration, source);
}

void Burning::OnInit() {
    procedure = AttackInfo::NewProcedure();
    procedure->SetTarget(TargetUnit).SetDamageType(DamageType::Special).SetIsDot(true);
    UnitStatus::Item* attackSpeed = TargetUnit->Status->AttackSpeed;
    // Added to the current modifier so that other effects' shares survive; OnDispose subtracts the
    // same constant.
    attackSpeed->SetModifier(attackSpeed->GetModifier() + Define::BurningAttackSpeedModifier);
}

void Burning::OnDispose() {
    if (IsAlive(TargetUnit)) {
        UnitStatus::Item* attackSpeed = TargetUnit->Status->AttackSpeed;
        attackSpeed->SetModifier(attackSpeed->GetModifier() - Define::BurningAttackSpeedModifier);
    }
    IndependentEffect::OnDispose();
}

std::shared_ptr<Effect> Burning::OnClone() {
    // The copy takes the damage per tick, not a total to be spread again.
    return std::make_shared<Burning>(TickDamage, Duration.value_or(FixedPoint::Zero), SourceUnit);
}

void Burning::OnTick() {
    // The walk is over a copy: a tick may kill the target, which disposes this burning, or a passive may add an
    // instance while it runs.
    auto keep = shared_from_this();
    procedure->SetIsGroupAttack(true);
    for (Burning* instance : Instances()) {
        if (IsDisposed) {
            break;
        }
        // Instances of 5 and 8 strike separately, each credited to its own source, not as one blow
        // of 13.
        procedure->SetSource(instance->SourceUnit).SetPower(instance->TickDamage);
        procedure->Apply();
    }
}

} // namespace zorvan

/*
 * Slows its target and lowers its dodge while dealing periodic damage through one reused attack
 * procedure. Initialisation builds the procedure, starting applies the modifiers and stores their
 * undo in `cancel`, and disposal runs that undo before the base cleans up.
 */
#include "battle/units/Flooding.h"

#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

Flooding::Flooding(FixedPoint tickDamage, UnitLogic* sourceUnit)
    : TickableEffect(Define::FloodingTickInterval, std::nullopt, 1, 1, true, Define::FloodingDuration, true,
                     zorvan::EffectGroup::Flooding, sourceUnit),
      TickDamage(tickDamage) {
    EffectType = zorvan::EffectType::Harmful;
}

void Flooding::OnInit() {
    Procedure = AttackInfo::NewProcedure();
    Procedure->SetSource(SourceUnit).SetTarget(TargetUnit).SetDamageType(DamageType::Special).SetIsDot(true);
}

void Flooding::OnStart() {
    TickableEffect::OnStart();
    // If the base start already disposed this effect, `OnDispose` has run with an empty `cancel`;
    // modifiers added now would never be taken back.
    if (IsDisposed) {
        return;
    }
    UnitStatus* status = TargetUnit->Status.get();
    UnitStatus::Item* moveSpeed = status->MoveSpeed;
    UnitStatus::Item* dodgeRate = status->DodgeRate;
    moveSpeed->SetModifier(moveSpeed->GetModifier() + Define::FloodingMoveSpeedModifier);
    dodgeRate->SetModifier(dodgeRate->GetModifier() + Define::FloodingDodgeRateModifier);
    cancel = [moveSpeed, dodgeRate] {
        // A ship that sinks while flooded has disposed its attributes first: they take no more writes.
        if (!moveSpeed->IsDisposed()) {
            // Subtracts its own share instead of restoring an old value, so changes made meanwhile
            // survive: 0.2 becomes -0.3, another effect adds 0.1, and the undo leaves 0.3.
            moveSpeed->SetModifier(moveSpeed->GetModifier() - Define::FloodingMoveSpeedModifier);
        }
        if (!dodgeRate->IsDisposed()) {
            dodgeRate->SetModifier(dodgeRate->GetModifier() - Define::FloodingDodgeRateModifier);
        }
    };
}

void Flooding::OnDispose() {
    std::function<void()> undo = std::move(cancel);
    cancel = nullptr;
    if (undo) {
        undo();
    }
    TickableEffect::OnDispose();
}

std::shared_ptr<Effect> Flooding::OnClone() {
    return std::make_shared<Flooding>(TickDamage, SourceUnit);
}

void Flooding::OnUpdate(const std::shared_ptr<Effect>& other) {
    StackableEffect::OnUpdate(other);
    auto flooding = std::dynamic_pointer_cast<Flooding>(other);
    // On a tie the newer source takes over: an incoming 30 against 30 changes the source, while 20
    // changes nothing.
    if (flooding && flooding->TickDamage >= TickDamage) {
        TickDamage = flooding->TickDamage;
        Procedure->SetSource(flooding->SourceUnit);
    }
}

void Flooding::OnTick() {
    // Applying damage may dispose this effect, so a reference is held until the call returns.
    auto keep = shared_from_this();
    Procedure->SetPower(TickDamage);
    Procedure->Apply();
}

} // namespace zorvan

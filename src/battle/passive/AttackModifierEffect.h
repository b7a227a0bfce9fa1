#pragma once

#include "battle/units/BattleTypeFlags.h"
#include "battle/units/ContinuousEffect.h"
#include "battle/units/DamageType.h"
#include "core/Subject.h"
#include "data/ShipType.h"

#include <functional>
#include <optional>

namespace zorvan {

/// What the two attack modifiers share: filters on the attack and on the other unit of it, and four changes to the
/// attack (power, hit rate with a new roll, critical rate, critical multiplier). A setting of none is no filter or
/// no change.
class AttackModifierEffect : public ContinuousEffect {
public:
    std::optional<DamageTypeFlag> DamageTypeFlag;
    std::optional<ShipTypeFlag> ShipTypeFlag;
    std::optional<FleetTypeFlag> FleetTypeFlag;
    std::optional<EnemyTypeFlag> EnemyTypeFlag;
    std::optional<ArmorTypeFlag> ArmorTypeFlag;
    std::optional<FixedPoint> PowerModifier;
    std::optional<FixedPoint> HitRateModifier;
    std::optional<FixedPoint> CritRateModifier;
    std::optional<FixedPoint> CritMultiplierModifier;

    AttackModifierEffect& SetDamageTypeFlag(std::optional<zorvan::DamageTypeFlag> value);
    AttackModifierEffect& SetShipTypeFlag(std::optional<zorvan::ShipTypeFlag> value);
    AttackModifierEffect& SetFleetTypeFlag(std::optional<zorvan::FleetTypeFlag> value);
    AttackModifierEffect& SetEnemyTypeFlag(std::optional<zorvan::EnemyTypeFlag> value);
    AttackModifierEffect& SetArmorTypeFlag(std::optional<zorvan::ArmorTypeFlag> value);
    AttackModifierEffect& SetPowerModifier(std::optional<FixedPoint> value);
    AttackModifierEffect& SetHitRateModifier(std::optional<FixedPoint> value);
    AttackModifierEffect& SetCritRateModifier(std::optional<FixedPoint> value);
    AttackModifierEffect& SetCritMultiplierModifier(std::optional<FixedPoint> value);

    void WriteState(StateWriter& out) const override;

protected:
    AttackModifierEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                         UnitLogic* sourceUnit);

    /// The other unit of an attack.
    virtual UnitLogic* OtherUnit(const AttackInfo& attack) const = 0;
    /// Subscribes the effect's change to the attacks of the target's stream that pass `passes`.
    virtual Disposable Listen(std::function<bool(const AttackInfo&)> passes) = 0;

    void OnStart() override;
    void OnDispose() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;
    void CopySettings(const AttackModifierEffect& from);
    void Modify(AttackInfo& attack) const;

private:
    Disposable cancel;
};

/// Changes the attacks its unit makes; the other unit is the attack's target.
class CauseAttackModifierEffect final : public AttackModifierEffect {
public:
    CauseAttackModifierEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                              UnitLogic* sourceUnit)
        : AttackModifierEffect(duration, refreshOnUpdate, effectGroup, sourceUnit) {}

protected:
    UnitLogic* OtherUnit(const AttackInfo& attack) const override;
    Disposable Listen(std::function<bool(const AttackInfo&)> passes) override;
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;

private:
    void OnCauseAttack(AttackInfo& attack) const { Modify(attack); }
};

/// Changes the attacks made against its unit; the other unit is the attacker.
class TakeAttackModifierEffect final : public AttackModifierEffect {
public:
    TakeAttackModifierEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                             UnitLogic* sourceUnit)
        : AttackModifierEffect(duration, refreshOnUpdate, effectGroup, sourceUnit) {}

protected:
    UnitLogic* OtherUnit(const AttackInfo& attack) const override;
    Disposable Listen(std::function<bool(const AttackInfo&)> passes) override;
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;

private:
    void OnTakeAttack(AttackInfo& attack) const { Modify(attack); }
};

} // namespace zorvan

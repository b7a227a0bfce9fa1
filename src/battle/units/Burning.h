#pragma once

#include "battle/units/AttackInfo.h"
#include "battle/units/IndependentEffect.h"

namespace zorvan {

/// A hit's fire. A second burning burns beside the first: every instance deals its own damage from its own source
/// on the shared 0.5 s tick, while the target's attack speed is lowered once.
class Burning final : public IndependentEffect<Burning> {
public:
    Burning(FixedPoint tickDamage, FixedPoint duration, UnitLogic* sourceUnit);

    /// A burning whose ticks add up to `totalDamage` over `duration`.
    static std::shared_ptr<Burning> InTotal(FixedPoint totalDamage, FixedPoint duration, UnitLogic* source);

    const FixedPoint TickDamage;
    const std::shared_ptr<AttackInfo::Procedure>& Procedure() const { return procedure; }

protected:
    void OnInit() override;
    void OnDispose() override;
    std::shared_ptr<Effect> OnClone() override;
    void OnTick() override;

private:
    std::shared_ptr<AttackInfo::Procedure> procedure;
};

} // namespace zorvan

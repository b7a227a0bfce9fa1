#pragma once

#include "battle/units/AttackInfo.h"
#include "battle/units/ContinuousEffect.h"

#include <functional>

namespace zorvan {

/// A hit's flooding: it halves the target's move speed and costs it 0.1 dodge for 5 s, ticking every 0.5 s. A
/// second flooding only renews it, taking over the stronger tick.
class Flooding final : public TickableEffect {
public:
    Flooding(FixedPoint tickDamage, UnitLogic* sourceUnit);

    FixedPoint TickDamage;
    std::shared_ptr<AttackInfo::Procedure> Procedure;

protected:
    void OnInit() override;
    void OnStart() override;
    void OnDispose() override;
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;
    void OnTick() override;

private:
    std::function<void()> cancel;
};

} // namespace zorvan

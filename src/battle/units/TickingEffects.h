/*
 * Three concrete effects share one base for interval, stack and duration, and differ in the hook
 * that runs at a tick. Two of them need more than that: Dot aims its procedure in OnInit, and Hot
 * takes over a newer value in OnUpdate.
 */
#pragma once

#include "battle/units/AttackInfo.h"
#include "battle/units/ContinuousEffect.h"

#include <functional>

namespace zorvan {

/// Damage over time through an attack procedure; the tick does not grow with the stack.
class Dot final : public TickableEffect {
public:
    // `dotProcedure` must not be null, as OnInit and OnTick use it without a test. The pointer is
    // kept as given, so a procedure handed to two effects is aimed by whichever is initialised
    // last.
    Dot(std::shared_ptr<AttackInfo::Procedure> dotProcedure, FixedPoint tickInterval,
        std::optional<FixedPoint> tickStartDelay, int maxStack, int stack, bool stackOnUpdate,
        std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
        UnitLogic* sourceUnit);

    const std::shared_ptr<AttackInfo::Procedure>& DotProcedure() const { return dotProcedure; }

protected:
    void OnInit() override;
    std::shared_ptr<Effect> OnClone() override;
    void OnTick() override;

private:
    std::shared_ptr<AttackInfo::Procedure> dotProcedure;
};

/// Heal over time; a merge takes the newer tick value.
class Hot final : public TickableEffect {
public:
    Hot(FixedPoint tickValue, FixedPoint tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack,
        int stack, bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
        zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit);

    // Read afresh at each tick, so a change counts from the next one.
    FixedPoint TickValue;

protected:
    std::shared_ptr<Effect> OnClone() override;
    void OnUpdate(const std::shared_ptr<Effect>& other) override;
    void OnTick() override;
};

/// Runs an action at every tick.
class TickActionEffect final : public TickableEffect {
public:
    TickActionEffect(std::function<void()> tickAction, FixedPoint tickInterval,
                     std::optional<FixedPoint> tickStartDelay, int maxStack, int stack, bool stackOnUpdate,
                     std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                     UnitLogic* sourceUnit);

protected:
    std::shared_ptr<Effect> OnClone() override;
    void OnTick() override;

private:
    std::function<void()> action;
};

} // namespace zorvan

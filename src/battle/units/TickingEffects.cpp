/*
 * Supplies what happens at each tick of three timed effects: a procedure's attack, a heal or a
 * stored function. Interval, stack and duration go to the TickableEffect base, and these classes
 * fill in its hooks. Cloning passes the settings and the current stack back through the
 * constructor, so a new constructor argument has to be carried by OnClone too.
 */
#include "battle/units/TickingEffects.h"

#include "battle/units/DamageInfo.h"

namespace zorvan {

Dot::Dot(std::shared_ptr<AttackInfo::Procedure> dotProcedure, FixedPoint tickInterval,
         std::optional<FixedPoint> tickStartDelay, int maxStack, int stack, bool stackOnUpdate,
         std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
         UnitLogic* sourceUnit)
    : TickableEffect(tickInterval, tickStartDelay, maxStack, stack, stackOnUpdate, duration, refreshOnUpdate,
                     effectGroup, sourceUnit),
      dotProcedure(std::move(dotProcedure)) {
    EffectType = zorvan::EffectType::Harmful;
}

void Dot::OnInit() {
    // The constructor receives no target, so the procedure is aimed here, and OnTick relies on
    // that.
    dotProcedure->SetSource(SourceUnit).SetTarget(TargetUnit).SetIsDot(true);
}

std::shared_ptr<Effect> Dot::OnClone() {
    // The procedure is cloned because OnInit writes a source and target into it; with a shared
    // pointer one copy could redirect the other's attacks.
    return std::make_shared<Dot>(dotProcedure->Clone(), TickInterval, TickStartDelay, MaxStack, Stack(), StackOnUpdate,
                                 Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
}

void Dot::OnTick() {
    // The attack may kill the target and so release this effect; the extra reference keeps it and
    // its procedure alive until Apply returns.
    auto keep = shared_from_this();
    dotProcedure->Apply();
}

Hot::Hot(FixedPoint tickValue, FixedPoint tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack,
         int stack, bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
         zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : TickableEffect(tickInterval, tickStartDelay, maxStack, stack, stackOnUpdate, duration, refreshOnUpdate,
                     effectGroup, sourceUnit),
      TickValue(tickValue) {
    EffectType = zorvan::EffectType::Helpful;
}

std::shared_ptr<Effect> Hot::OnClone() {
    return std::make_shared<Hot>(TickValue, TickInterval, TickStartDelay, MaxStack, Stack(), StackOnUpdate, Duration,
                                 RefreshOnUpdate, EffectGroup, SourceUnit);
}

void Hot::OnUpdate(const std::shared_ptr<Effect>& other) {
    StackableEffect::OnUpdate(other);
    // The newer value replaces the old one and is not added: 30 merged with 20 ticks for 20. An
    // effect of another type leaves the value alone.
    if (auto hot = std::dynamic_pointer_cast<Hot>(other)) {
        TickValue = hot->TickValue;
    }
}

void Hot::OnTick() {
    auto heal = std::make_shared<HealInfo>();
    heal->Source = SourceUnit;
    heal->Target = TargetUnit;
    heal->Value = TickValue;
    heal->Apply();
}

TickActionEffect::TickActionEffect(std::function<void()> tickAction, FixedPoint tickInterval,
                                   std::optional<FixedPoint> tickStartDelay, int maxStack, int stack,
                                   bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
                                   zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : TickableEffect(tickInterval, tickStartDelay, maxStack, stack, stackOnUpdate, duration, refreshOnUpdate,
                     effectGroup, sourceUnit),
      action(std::move(tickAction)) {}

std::shared_ptr<Effect> TickActionEffect::OnClone() {
    return std::make_shared<TickActionEffect>(action, TickInterval, TickStartDelay, MaxStack, Stack(), StackOnUpdate,
                                              Duration, RefreshOnUpdate, EffectGroup, SourceUnit);
}

void TickActionEffect::OnTick() {
    // Calling an empty std::function throws, so an effect built without an action ticks without
    // doing anything.
    if (action) {
        action();
    }
}

} // namespace zorvan

#pragma once

#include "battle/units/Effect.h"
#include "core/Disposable.h"
#include "core/FixedPoint.h"

#include <optional>

namespace zorvan {

/// An effect with a lifetime on battle time; without a duration it lasts until disposed.
class ContinuousEffect : public Effect {
public:
    std::optional<FixedPoint> Duration;
    bool RefreshOnUpdate = false;

    /// Merges a re-application into this active effect; throws `InvalidOperationError` before `Init`.
    void Update(const std::shared_ptr<Effect>& other);
    void Refresh() { Refresh(Duration, false); }
    /// Moves the expiry to now + duration, unforced only later; without a duration the effect no longer expires.
    void Refresh(std::optional<FixedPoint> duration, bool force);
    std::optional<FixedPoint> Expiration() const { return expiration; }
    /// Restarts the expiry timer; a time already reached disposes the effect at once.
    void SetExpiration(std::optional<FixedPoint> value);
    void ResetTimer();
    void Expire() { Dispose(); }

protected:
    ContinuousEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate, zorvan::EffectGroup effectGroup,
                     UnitLogic* sourceUnit);

    void OnStart() override;
    void OnDispose() override;
    virtual void OnUpdate(const std::shared_ptr<Effect>& other);

private:
    Disposable timer;
    std::optional<FixedPoint> expiration;
};

/// A continuous effect that counts stacks within 0..`MaxStack`.
class StackableEffect : public ContinuousEffect, public IStack {
public:
    int MaxStack;
    bool StackOnUpdate;

    int Stack() const override { return stack; }
    /// Capped at `MaxStack`, then raised to 0.
    void SetStack(int value);

protected:
    StackableEffect(int maxStack, int stack, bool stackOnUpdate, std::optional<FixedPoint> duration,
                    bool refreshOnUpdate, zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit);

    void OnUpdate(const std::shared_ptr<Effect>& other) override;

private:
    int stack = 0;
};

/// A stackable effect that ticks on battle time while it lives.
class TickableEffect : public StackableEffect {
public:
    FixedPoint TickInterval;
    /// Time from the start to the first tick; none means one interval.
    std::optional<FixedPoint> TickStartDelay;

protected:
    TickableEffect(FixedPoint tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack, int stack,
                   bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
                   zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit);

    void OnStart() override;
    void OnDispose() override;
    virtual void OnTick() = 0;

private:
    Disposable process;
};

} // namespace zorvan

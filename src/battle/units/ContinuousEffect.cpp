/*
 * Runs the lifetime, stack count and ticking of effects on battle time. Starting an effect sets
 * its expiry through Refresh and SetExpiration, which arm one timer that disposes the effect;
 * re-applying it goes through Update, which takes over the newcomer's settings and then may extend
 * the life or add a stack. The tick subscription is separate from the expiry timer, and disposal
 * has to stop both.
 */
#include "battle/units/ContinuousEffect.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "core/InvalidOperationError.h"

#include <algorithm>

namespace zorvan {

ContinuousEffect::ContinuousEffect(std::optional<FixedPoint> duration, bool refreshOnUpdate,
                                   zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : Effect(effectGroup, sourceUnit), Duration(duration), RefreshOnUpdate(refreshOnUpdate) {}

void ContinuousEffect::Update(const std::shared_ptr<Effect>& other) {
    if (!IsInitialized) {
        throw InvalidOperationError("");
    }
    OnUpdate(other);
}

void ContinuousEffect::Refresh(std::optional<FixedPoint> duration, bool force) {
    if (!duration) {
        SetExpiration(std::nullopt);
        return;
    }
    FixedPoint candidate = LsManager::FrameTime() + *duration;
    // An unforced refresh never shortens the life: at time 10 with an expiry of 15, a duration of
    // 3 gives 13 and is ignored, while 8 gives 18 and is taken.
    if (!force && expiration && *expiration >= candidate) {
        return;
    }
    SetExpiration(candidate);
}

void ContinuousEffect::SetExpiration(std::optional<FixedPoint> value) {
    expiration = value;
    // The old timer must go first, or it would still dispose the effect at the former expiry.
    ResetTimer();
    if (!value) {
        return;
    }
    if (*value <= LsManager::FrameTime()) {
        Dispose();
        return;
    }
    // The timer holds only a weak pointer, so a pending expiry does not keep the effect alive.
    std::weak_ptr<Effect> weak = weak_from_this();
    timer = LsObservable::AtFrameTime(*value).Subscribe([weak](int32_t) {
        if (auto effect = weak.lock()) {
            effect->Dispose();
        }
    });
}

void ContinuousEffect::ResetTimer() {
    // The member is emptied before the handle is disposed, so a nested call finds nothing left to
    // stop.
    Disposable running = timer;
    timer = Disposable();
    running.Dispose();
}

void ContinuousEffect::OnStart() {
    Refresh(Duration, false);
}

void ContinuousEffect::OnDispose() {
    ResetTimer();
}

void ContinuousEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    if (auto continuous = std::dynamic_pointer_cast<ContinuousEffect>(other)) {
        // The new settings are copied first, so the refresh below already uses the newcomer's
        // duration and flag.
        Duration = continuous->Duration;
        RefreshOnUpdate = continuous->RefreshOnUpdate;
    }
    if (RefreshOnUpdate) {
        Refresh(Duration, false);
    }
}

StackableEffect::StackableEffect(int maxStack, int stack, bool stackOnUpdate, std::optional<FixedPoint> duration,
                                 bool refreshOnUpdate, zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : ContinuousEffect(duration, refreshOnUpdate, effectGroup, sourceUnit), MaxStack(maxStack),
      StackOnUpdate(stackOnUpdate), stack(std::max(std::min(maxStack, stack), 0)) {}

void StackableEffect::SetStack(int value) {
    stack = std::max(std::min(value, MaxStack), 0);
}

void StackableEffect::OnUpdate(const std::shared_ptr<Effect>& other) {
    ContinuousEffect::OnUpdate(other);
    if (auto stackable = std::dynamic_pointer_cast<StackableEffect>(other)) {
        // The new cap is taken before the stack is added: 2 stacks and a new cap of 3 give 3, and
        // the next update stays at 3.
        MaxStack = stackable->MaxStack;
        StackOnUpdate = stackable->StackOnUpdate;
    }
    if (StackOnUpdate) {
        SetStack(Stack() + 1);
    }
}

TickableEffect::TickableEffect(FixedPoint tickInterval, std::optional<FixedPoint> tickStartDelay, int maxStack,
                               int stack, bool stackOnUpdate, std::optional<FixedPoint> duration, bool refreshOnUpdate,
                               zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
    : StackableEffect(maxStack, stack, stackOnUpdate, duration, refreshOnUpdate, effectGroup, sourceUnit),
      TickInterval(tickInterval), TickStartDelay(tickStartDelay) {}

void TickableEffect::OnStart() {
    Refresh(Duration, false);
    // A duration of zero or less has already disposed the effect in Refresh; subscribing now would
    // leave a ticker behind.
    if (IsDisposed) {
        return;
    }
    std::weak_ptr<Effect> weak = weak_from_this();
    Disposable ticking =
        LsObservable::Timer(TickStartDelay.value_or(TickInterval), TickInterval).Subscribe([weak](int32_t) {
            if (auto effect = std::static_pointer_cast<TickableEffect>(weak.lock())) {
                if (!effect->IsDisposed) {
                    effect->OnTick();
                }
            }
        });
    // A first tick at once may end the effect before the handle is stored.
    if (IsDisposed) {
        ticking.Dispose();
    } else {
        process = ticking;
    }
}

void TickableEffect::OnDispose() {
    Disposable running = process;
    process = Disposable();
    running.Dispose();
    // This override does not call the base version, so it stops the expiry timer itself.
    ResetTimer();
}

} // namespace zorvan

#pragma once

#include "battle/lockstep/LsObservable.h"
#include "battle/units/ContinuousEffect.h"
#include "core/OrderedMap.h"

#include <map>
#include <memory>
#include <vector>

namespace zorvan {

/// An effect that keeps every re-application as an instance of its own, with its own source, strength and
/// lifetime, under one shared tick. The effect is its own first instance and lives until its last instance ends.
template <typename T>
class IndependentEffect : public ContinuousEffect, public IStack {
public:
    std::optional<FixedPoint> TickInterval;
    std::optional<FixedPoint> TickStartDelay;

    int Stack() const override { return static_cast<int>(instances.size()); }

    /// The live instances in arrival order; empty once the effect is disposed.
    std::vector<T*> Instances() const {
        std::vector<T*> live;
        if (IsDisposed) {
            return live;
        }
        for (const auto& [id, instance] : instances) {
            live.push_back(instance);
        }
        return live;
    }

protected:
    IndependentEffect(FixedPoint duration, std::optional<FixedPoint> tickInterval,
                      std::optional<FixedPoint> tickStartDelay, zorvan::EffectGroup effectGroup, UnitLogic* sourceUnit)
        : ContinuousEffect(duration, true, effectGroup, sourceUnit), TickInterval(tickInterval),
          TickStartDelay(tickStartDelay) {}

    virtual void OnAddInstance(T* instance) {
        Refresh(instance->Duration, false);
        if (!instance->Duration) {
            return;
        }
        std::weak_ptr<Effect> weak = weak_from_this();
        cancel[instance->EffectId] = LsObservable::Timer(*instance->Duration).Subscribe([weak, instance](int32_t) {
            if (auto self = std::static_pointer_cast<IndependentEffect>(weak.lock())) {
                self->RemoveInstance(instance);
            }
        });
    }
    virtual void OnRemoveInstance(T*) {}
    virtual void OnTick() = 0;

    void AddInstance(T* instance) {
        if (!instance) {
            return;
        }
        instances.insert_or_assign(instance->EffectId, instance);
        OnAddInstance(instance);
    }
    void RemoveInstance(T* instance) {
        if (!instance || instances.erase(instance->EffectId) == 0) {
            return;
        }
        OnRemoveInstance(instance);
    }

    void OnStart() override {
        instances.clear();
        cancel.clear();
        if (TickInterval && *TickInterval > FixedPoint::Zero) {
            std::weak_ptr<Effect> weak = weak_from_this();
            Disposable shared =
                LsObservable::Timer(TickStartDelay.value_or(*TickInterval), *TickInterval).Subscribe([weak](int32_t) {
                    if (auto self = std::static_pointer_cast<IndependentEffect>(weak.lock())) {
                        if (!self->IsDisposed) {
                            self->OnTick();
                        }
                    }
                });
            if (IsDisposed) {
                shared.Dispose();
            } else {
                ticking = shared;
            }
        }
        AddInstance(static_cast<T*>(this));
    }

    void OnDispose() override {
        Disposable running = ticking;
        ticking = Disposable();
        running.Dispose();
        std::map<int, Disposable> timers = std::move(cancel);
        cancel.clear();
        for (auto& [id, timer] : timers) {
            timer.Dispose();
        }
        for (T* instance : Snapshot()) {
            RemoveInstance(instance);
        }
        ResetTimer();
    }

    void OnUpdate(const std::shared_ptr<Effect>& other) override {
        // The merged object is only a record of the new instance: never initialised or started.
        if (auto instance = std::dynamic_pointer_cast<T>(other)) {
            merged.push_back(instance);
            AddInstance(instance.get());
        }
    }

private:
    std::vector<T*> Snapshot() const {
        std::vector<T*> all;
        for (const auto& [id, instance] : instances) {
            all.push_back(instance);
        }
        return all;
    }

    OrderedMap<int, T*> instances;
    /// Keeps the merged instance records alive; the effect itself is not held here.
    std::vector<std::shared_ptr<T>> merged;
    std::map<int, Disposable> cancel;
    Disposable ticking;
};

} // namespace zorvan

#pragma once

#include "battle/lockstep/LsAgent.h"
#include "core/FixedPoint.h"
#include "core/Subscriber.h"

#include <cstdint>

namespace zorvan {

/// The agent behind a battle-time timer: tested in the simulate phase of every frame, it emits every value whose
/// time has come (several in one frame when its interval is shorter than a frame). Disposing it completes its
/// observer.
class LsTimer final : public LsAgent, public ISimulate {
public:
    LsTimer(SubscriberPtr<int32_t> observer, FixedPoint interval);

    /// Sets the first trigger time; a delay of 0 or less triggers at once, inside this call.
    void Start(FixedPoint delay);
    void Simulate() override;

    FixedPoint TriggerTime() const { return triggerTime; }
    /// Work of this device alone (its auto-battle AI), left out of the state that devices compare.
    bool Local = false;

protected:
    void OnDispose() override;

private:
    void Trigger();

    SubscriberPtr<int32_t> observer;
    FixedPoint interval;
    FixedPoint triggerTime;
    int32_t triggerCounter = 0;
};

/// Emits 0, 1, 2 ... once in every simulated frame's simulate phase.
class LsSimulate final : public LsAgent, public ISimulate {
public:
    explicit LsSimulate(SubscriberPtr<int32_t> observer) : observer(std::move(observer)) {}
    void Simulate() override { observer->OnNext(counter++); }

private:
    SubscriberPtr<int32_t> observer;
    int32_t counter = 0;
};

/// The same in the late-simulate phase.
class LsLateSimulate final : public LsAgent, public ILateSimulate {
public:
    explicit LsLateSimulate(SubscriberPtr<int32_t> observer) : observer(std::move(observer)) {}
    void LateSimulate() override { observer->OnNext(counter++); }

private:
    SubscriberPtr<int32_t> observer;
    int32_t counter = 0;
};

/// The same in every rendered frame's visualize phase while not paused.
class LsVisualize final : public LsAgent, public IVisualize {
public:
    explicit LsVisualize(SubscriberPtr<int32_t> observer) : observer(std::move(observer)) {}
    void Visualize() override { observer->OnNext(counter++); }

private:
    SubscriberPtr<int32_t> observer;
    int32_t counter = 0;
};

/// The same in the late-visualize phase.
class LsLateVisualize final : public LsAgent, public ILateVisualize {
public:
    explicit LsLateVisualize(SubscriberPtr<int32_t> observer) : observer(std::move(observer)) {}
    void LateVisualize() override { observer->OnNext(counter++); }

private:
    SubscriberPtr<int32_t> observer;
    int32_t counter = 0;
};

} // namespace zorvan

/*
 * Turns lockstep agents into streams. A subscription creates an agent that emits to the
 * subscriber, and adds to that subscriber a handle that disposes the agent. The timer streams all
 * rest on LsTimer and differ in the delay, interval and Local flag they give it; the others wrap a
 * phase counter.
 */
#include "battle/lockstep/LsObservable.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsTimer.h"

namespace zorvan {

namespace {

/// Ties a phase counter's life to the subscription. The handle holds the agent weakly: the driver's lists are what
/// keep it alive, so a subscription that is never disposed leaves no cycle behind.
template <typename Agent>
Observable<int32_t> PhaseCounter() {
    return Observable<int32_t>([](const SubscriberPtr<int32_t>& down) {
        auto agent = LsAgent::Create<Agent>(true, down);
        std::weak_ptr<Agent> weak = agent;
        down->Add(Disposable([weak] {
            if (auto live = weak.lock()) {
                live->Dispose();
            }
        }));
    });
}

} // namespace

Observable<int32_t> LsObservable::AtFrameTime(FixedPoint frameTime) {
    return Observable<int32_t>([frameTime](const SubscriberPtr<int32_t>& down) {
        auto timer = LsAgent::Create<LsTimer>(true, down, FixedPoint::Zero);
        std::weak_ptr<LsTimer> weak = timer;
        down->Add(Disposable([weak] {
            if (auto live = weak.lock()) {
                live->Dispose();
            }
        }));
        // The timer counts from the frame time at its creation, so the target is turned into a
        // delay: at 12, a target of 15 gives 3, and one of 10 gives -2, which triggers inside
        // Start.
        timer->Start(frameTime - LsManager::FrameTime());
    });
}

Observable<int32_t> LsObservable::Timer(FixedPoint delay) {
    return Timer(delay, FixedPoint::Zero);
}

Observable<int32_t> LsObservable::Timer(FixedPoint delay, FixedPoint interval) {
    return MakeTimer(delay, interval, false);
}

Observable<int32_t> LsObservable::LocalTimer(FixedPoint delay, FixedPoint interval) {
    return MakeTimer(delay, interval, true);
}

Observable<int32_t> LsObservable::MakeTimer(FixedPoint delay, FixedPoint interval, bool local) {
    return Observable<int32_t>([delay, interval, local](const SubscriberPtr<int32_t>& down) {
        auto timer = LsAgent::Create<LsTimer>(true, down, interval);
        // Set before Start, which may already emit and dispose the timer when the delay is 0 or
        // less.
        timer->Local = local;
        std::weak_ptr<LsTimer> weak = timer;
        down->Add(Disposable([weak] {
            if (auto live = weak.lock()) {
                live->Dispose();
            }
        }));
        timer->Start(delay);
    });
}

Observable<int32_t> LsObservable::Interval(FixedPoint interval) {
    // An interval of 0 or less gives a single 0 at once and then completion, because the delay is
    // then 0 or less too.
    return Timer(interval, interval);
}

Observable<int32_t> LsObservable::EverySimulate() {
    return PhaseCounter<LsSimulate>();
}

Observable<int32_t> LsObservable::EveryLateSimulate() {
    return PhaseCounter<LsLateSimulate>();
}

Observable<int32_t> LsObservable::EveryVisualize() {
    return PhaseCounter<LsVisualize>();
}

Observable<int32_t> LsObservable::EveryLateVisualize() {
    return PhaseCounter<LsLateVisualize>();
}

Observable<int32_t> LsObservable::NextSimulate() {
    // Ends after the new counter's first value, which is 0.
    return EverySimulate().Take(1);
}

Observable<int32_t> LsObservable::NextLateSimulate() {
    return EveryLateSimulate().Take(1);
}

} // namespace zorvan

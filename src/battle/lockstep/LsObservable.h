#pragma once

#include "core/FixedPoint.h"
#include "core/Observable.h"

#include <cstdint>

namespace zorvan {

/// Streams on battle time. Each is cold: a subscription creates its own agent, and disposing the subscription
/// disposes the agent. They advance only in simulated frames (the visualize ones in rendered frames while not
/// paused), so holds and pauses stop them and nothing is made up.
class LsObservable {
public:
    /// 0 once when the frame time reaches `frameTime` (at once when it has), then completion.
    static Observable<int32_t> AtFrameTime(FixedPoint frameTime);
    /// 0 once, `delay` of battle time after the subscription (inside it when `delay` is 0 or less), then completion.
    static Observable<int32_t> Timer(FixedPoint delay);
    /// 0, 1, 2 ...: the first `delay` after the subscription, then every `interval`; one-shot when the interval is
    /// not above 0.
    static Observable<int32_t> Timer(FixedPoint delay, FixedPoint interval);
    /// 0, 1, 2 ... every `interval`, the first one interval after the subscription.
    static Observable<int32_t> Interval(FixedPoint interval);
    /// `Timer(delay, interval)` for work that only this device does, such as its auto-battle AI: the same
    /// schedule, but left out of the compared battle state.
    static Observable<int32_t> LocalTimer(FixedPoint delay, FixedPoint interval);
    static Observable<int32_t> EverySimulate();
    static Observable<int32_t> EveryLateSimulate();
    static Observable<int32_t> EveryVisualize();
    static Observable<int32_t> EveryLateVisualize();
    static Observable<int32_t> NextSimulate();
    static Observable<int32_t> NextLateSimulate();

private:
    static Observable<int32_t> MakeTimer(FixedPoint delay, FixedPoint interval, bool local);
};

} // namespace zorvan

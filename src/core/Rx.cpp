/*
 * Builds time, frame and condition streams on top of a scheduler. Each subscription makes its own
 * state, emits at once if already due, and otherwise schedules a callback whose handle is given to
 * the subscriber. The shorter factories only choose arguments for the two general timers.
 * Schedulers are captured by reference, so they must outlive the streams and their subscriptions.
 */
#include "core/Rx.h"

namespace zorvan::Rx {

namespace {

using Duration = Scheduler::Duration;

/// Calls `test` and passes an exception from it to `down` as the stream's error. Returns the test's result, false
/// after an error.
template <typename F>
bool Guarded(const SubscriberPtr<Signal>& down, F test) {
    try {
        // Only the test runs inside the try; what observers throw while being notified is not
        // turned into a stream error here.
        return test();
    } catch (...) {
        down->OnError(std::current_exception());
        return false;
    }
}

} // namespace

Observable<int64_t> Timer(Duration delay, Duration period, Scheduler& scheduler) {
    return Observable<int64_t>([delay, period, &scheduler](const SubscriberPtr<int64_t>& down) {
        const bool repeats = period > Duration::zero();
        // Shared between the immediate emission and the scheduled callback, so numbering carries
        // on from 0 to 1.
        auto count = std::make_shared<int64_t>(0);
        Duration due = scheduler.Now() + delay;
        if (delay <= Duration::zero()) {
            down->OnNext((*count)++);
            if (!repeats) {
                down->OnCompleted();
                return;
            }
            // The first value is already out, so the callback starts one period later. With delay
            // 0 and period 5 at time 100, 0 goes out now and 1 is due at 105, if the clock has not
            // moved during the notification.
            due = scheduler.Now() + period;
        }
        down->Add(scheduler.Schedule(due, repeats ? period : Duration::zero(), [down, count, repeats] {
            down->OnNext((*count)++);
            if (!repeats)
                down->OnCompleted();
        }));
    });
}

Observable<int64_t> Timer(Duration delay, Scheduler& scheduler) {
    return Timer(delay, Duration::zero(), scheduler);
}

Observable<int64_t> Interval(Duration period, Scheduler& scheduler) {
    return Timer(period, period, scheduler);
}

Observable<int64_t> TimerFrame(int64_t frames, int64_t period, Scheduler& scheduler) {
    return Observable<int64_t>([frames, period, &scheduler](const SubscriberPtr<int64_t>& down) {
        const bool repeats = period > 0;
        auto count = std::make_shared<int64_t>(0);
        int64_t due = scheduler.Frame() + frames;
        if (frames <= 0) {
            down->OnNext((*count)++);
            if (!repeats) {
                down->OnCompleted();
                return;
            }
            due = scheduler.Frame() + period;
        }
        // A negative period is passed on as 0, the same one-shot case that `repeats` completes
        // after its value. With 2 frames and period 3 at frame 10, the first value is due at frame
        // 12.
        down->Add(scheduler.ScheduleFrame(due, repeats ? period : 0, [down, count, repeats] {
            down->OnNext((*count)++);
            if (!repeats)
                down->OnCompleted();
        }));
    });
}

Observable<int64_t> NextFrame(Scheduler& scheduler) {
    return TimerFrame(1, 0, scheduler);
}

Observable<int64_t> EveryFrame(Scheduler& scheduler) {
    return TimerFrame(1, 1, scheduler);
}

Observable<Signal> WaitUntil(std::function<bool()> condition, Scheduler& scheduler) {
    return Observable<Signal>([condition, &scheduler](const SubscriberPtr<Signal>& down) {
        auto pass = [down] {
            down->OnNext(Signal{});
            down->OnCompleted();
        };
        if (Guarded(down, condition)) {
            pass();
            return;
        }
        // A false result means either "not yet" or "the test threw". After an error the subscriber
        // is stopped, and polling must not begin.
        if (down->IsStopped())
            return;
        // Repeats each frame and does not cancel itself; the handle held by the subscriber is what
        // ends the polling.
        down->Add(scheduler.ScheduleFrame(scheduler.Frame() + 1, 1, [condition, pass, down] {
            if (Guarded(down, condition))
                pass();
        }));
    });
}

} // namespace zorvan::Rx

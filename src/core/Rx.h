#pragma once

#include "core/Observable.h"

namespace zorvan::Rx {

/// A cold stream: `subscribe` runs for each subscription with its subscriber (see `Observable`'s constructor).
template <typename T, typename F>
Observable<T> Create(F subscribe) {
    return Observable<T>(typename Observable<T>::SubscribeFn(std::move(subscribe)));
}

/// A stream made anew by `factory` at each subscription. An exception from the factory becomes the stream's error.
template <typename F>
auto Defer(F factory) {
    using O = std::invoke_result_t<F>;
    using T = typename O::ValueType;
    return Observable<T>([factory](const SubscriberPtr<T>& down) {
        O made;
        try {
            made = factory();
        } catch (...) {
            down->OnError(std::current_exception());
            return;
        }
        down->Add(made.Subscribe(down));
    });
}

/// Completes at once.
template <typename T = Signal>
Observable<T> Empty() {
    return Observable<T>([](const SubscriberPtr<T>& down) { down->OnCompleted(); });
}

/// Never notifies.
template <typename T = Signal>
Observable<T> Never() {
    return Observable<T>([](const SubscriberPtr<T>&) {});
}

/// `value`, then completion, inside the subscription.
template <typename T>
Observable<std::decay_t<T>> Return(T&& value) {
    using V = std::decay_t<T>;
    return Observable<V>([value = V(std::forward<T>(value))](const SubscriberPtr<V>& down) {
        down->OnNext(value);
        down->OnCompleted();
    });
}

/// One `Signal`, then completion.
inline Observable<Signal> ReturnSignal() {
    return Return(Signal{});
}

/// Fails at once with `error`.
template <typename T = Signal>
Observable<T> Throw(std::exception_ptr error) {
    return Observable<T>([error](const SubscriberPtr<T>& down) { down->OnError(error); });
}

template <typename T = Signal, typename E>
    requires std::derived_from<E, std::exception>
Observable<T> Throw(E error) {
    return Throw<T>(std::make_exception_ptr(std::move(error)));
}

/// 0, 1, 2 ...: the first `delay` after subscribing, then every `period` while `period` is above 0; with a period
/// of 0 or less one value and completion. A delay of 0 or less emits inside the subscription itself, before it
/// returns its handle; any other is due at the earliest in the next frame.
Observable<int64_t> Timer(Scheduler::Duration delay, Scheduler::Duration period,
                          Scheduler& scheduler = Scheduler::Default());
Observable<int64_t> Timer(Scheduler::Duration delay, Scheduler& scheduler = Scheduler::Default());
/// 0, 1, 2 ... every `period`, the first one period after subscribing.
Observable<int64_t> Interval(Scheduler::Duration period, Scheduler& scheduler = Scheduler::Default());

/// `Timer` counted in frames: the first value `frames` frames on (inside the subscription for 0 or less), then every
/// `period` frames while `period` is above 0.
Observable<int64_t> TimerFrame(int64_t frames, int64_t period = 0, Scheduler& scheduler = Scheduler::Default());
/// One value in the next frame, then completion.
Observable<int64_t> NextFrame(Scheduler& scheduler = Scheduler::Default());
/// 0, 1, 2 ... once per frame from the next frame on.
Observable<int64_t> EveryFrame(Scheduler& scheduler = Scheduler::Default());

/// One `Signal` and completion as soon as `condition` holds: inside the subscription when it already does, else in
/// the first frame at which it does. The condition is tested once per frame.
Observable<Signal> WaitUntil(std::function<bool()> condition, Scheduler& scheduler = Scheduler::Default());

/// The value that `read` gives, at once and then whenever it differs (by `==`) from the last one passed on, tested
/// once per frame.
template <typename F>
auto EveryValueChanged(F read, Scheduler& scheduler = Scheduler::Default()) {
    using T = std::decay_t<std::invoke_result_t<F>>;
    return Observable<T>([read, &scheduler](const SubscriberPtr<T>& down) {
        auto last = std::make_shared<std::optional<T>>();
        auto check = [read, down, last] {
            std::optional<T> now;
            try {
                now.emplace(read());
            } catch (...) {
                down->OnError(std::current_exception());
                return;
            }
            if (*last && **last == *now)
                return;
            *last = *now;
            down->OnNext(*now);
        };
        check();
        if (!down->IsStopped())
            down->Add(scheduler.ScheduleFrame(scheduler.Frame() + 1, 1, check));
    });
}

} // namespace zorvan::Rx

/*
 * Builds operators that decide when values go out, by a scheduler's clock or its frame count.
 * Source callbacks store or hold back values, and scheduled entries deliver them through state
 * shared within one subscription. Timers are tied to `down` along with the source, so disposing
 * the subscription stops both. Errors are never delayed: they go down at once and overtake or
 * discard what is still held. The scheduler is captured by reference and must outlive the streams
 * and their subscriptions.
 */
#pragma once

#include "core/Observable.h"
#include "core/SerialDisposable.h"

#include <deque>

namespace zorvan {

template <typename T>
Observable<T> Observable<T>::Sample(Duration interval, Scheduler& scheduler) const {
    return Observable([source = *this, interval, &scheduler](const SubscriberPtr<T>& down) {
        auto latest = std::make_shared<std::optional<T>>();
        down->Add(scheduler.Schedule(scheduler.Now() + interval, interval, [down, latest] {
            // A tick without a new value since the last one sends nothing.
            if (!*latest)
                return;
            T value = std::move(**latest);
            // Moving from the value leaves the optional engaged, so it has to be reset. This
            // happens before `OnNext`, so that a value arriving during the call is kept for the
            // next tick.
            latest->reset();
            down->OnNext(value);
        }));
        down->Add(source.Subscribe([latest](const T& value) { *latest = value; },
                                   [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                                   [down, latest] {
                                       // The newest value does not wait for a tick that will no
                                       // longer come.
                                       if (*latest)
                                           down->OnNext(**latest);
                                       down->OnCompleted();
                                   }));
    });
}

template <typename T>
Observable<std::vector<T>> Observable<T>::Buffer(Duration span, Scheduler& scheduler) const {
    using List = std::vector<T>;
    return Observable<List>([source = *this, span, &scheduler](const SubscriberPtr<List>& down) {
        auto buffer = std::make_shared<List>();
        down->Add(scheduler.Schedule(scheduler.Now() + span, span, [down, buffer] {
            // Taken out before delivery, so that values arriving during `OnNext` go into the next
            // list. Unlike `Sample`, an interval without values still sends an empty list.
            List window = std::move(*buffer);
            buffer->clear();
            down->OnNext(window);
        }));
        down->Add(source.Subscribe([buffer](const T& value) { buffer->push_back(value); },
                                   [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                                   [down, buffer] {
                                       // The unfinished window goes out before the completion,
                                       // even when it is empty.
                                       List window = std::move(*buffer);
                                       buffer->clear();
                                       down->OnNext(window);
                                       down->OnCompleted();
                                   }));
    });
}

namespace detail {

/// The window of `Throttle`. It holds no reference to the subscriber, so that the subscription's own resources never
/// keep it alive.
template <typename T>
struct ThrottleState : std::enable_shared_from_this<ThrottleState<T>> {
    ThrottleState(Scheduler& scheduler, Scheduler::Duration window) : scheduler(scheduler), window(window) {}

    /// Passes a value on and opens a window.
    void Pass(const SubscriberPtr<T>& down, const T& value) {
        // The window is opened and its end scheduled before the value goes out, so that a value
        // emitted from inside `OnNext` is held and does not pass at once.
        open = true;
        timer->Set(scheduler.Schedule(scheduler.Now() + window, Scheduler::Duration::zero(),
                                      [self = this->shared_from_this(), down] { self->Close(down); }));
        down->OnNext(value);
    }
    /// The window is over: a value held meanwhile goes out and opens the next.
    void Close(const SubscriberPtr<T>& down) {
        open = false;
        if (!held)
            return;
        // Emptied before `Pass`, whose `OnNext` may cause a new value to be held; resetting
        // afterwards would lose it.
        T value = std::move(*held);
        held.reset();
        Pass(down, value);
    }

    Scheduler& scheduler;
    Scheduler::Duration window;
    // The newest value that came during the open window; each further one overwrites it.
    std::optional<T> held;
    bool open = false;
    std::shared_ptr<SerialDisposable> timer = std::make_shared<SerialDisposable>();
};

} // namespace detail

// With a window of 100 ms and values a at 0, b at 30 and c at 60, a goes out at 0 and c at 100,
// which opens a window until 200; b is dropped. A value at 250 finds no window and passes at once.
template <typename T>
Observable<T> Observable<T>::Throttle(Duration window, Scheduler& scheduler) const {
    return Observable([source = *this, window, &scheduler](const SubscriberPtr<T>& down) {
        auto state = std::make_shared<detail::ThrottleState<T>>(scheduler, window);
        // Captures the timer alone and not the state, whose scheduled `Close` holds `down`.
        down->Add(Disposable([timer = state->timer] { timer->Dispose(); }));
        down->Add(source.Subscribe(
            [state, down](const T& value) {
                if (state->open)
                    state->held = value;
                else
                    state->Pass(down, value);
            },
            [down](std::exception_ptr error) { down->OnError(std::move(error)); },
            [state, down] {
                // Completion does not wait for the window to end: the held value goes out now.
                if (state->held)
                    down->OnNext(*state->held);
                down->OnCompleted();
            }));
    });
}

template <typename T>
Observable<T> Observable<T>::DelayFrame(int frames, Scheduler& scheduler) const {
    return Observable([source = *this, frames, &scheduler](const SubscriberPtr<T>& down) {
        // One scheduled entry per notification; all wait the same number of frames, so they run in order.
        auto pending = std::make_shared<std::deque<Disposable>>();
        down->Add(Disposable([pending] {
            // Moved out first, so that the shared queue is already empty if disposing an entry
            // leads back to it.
            auto cancelling = std::move(*pending);
            pending->clear();
            for (auto& entry : cancelling)
                entry.Dispose();
        }));
        auto later = [pending, frames, &scheduler](std::function<void()> action) {
            // A negative count is treated as zero. With 2 frames, a value that comes in frame 10
            // is due in frame 12.
            pending->push_back(scheduler.ScheduleFrame(scheduler.Frame() + std::max(frames, 0), 0,
                                                       [pending, action = std::move(action)] {
                                                           // Entries run in the order they were queued, so the
                                                           // front one is the entry now running. It is removed
                                                           // before the action, which may end the subscription
                                                           // and cancel whatever is still queued.
                                                           if (!pending->empty())
                                                               pending->pop_front();
                                                           action();
                                                       }));
        };
        down->Add(source.Subscribe([down, later](const T& value) { later([down, value] { down->OnNext(value); }); },
                                   [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                                   [down, later] { later([down] { down->OnCompleted(); }); }));
    });
}

} // namespace zorvan

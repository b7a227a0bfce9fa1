#pragma once

#include "core/Disposable.h"
#include "core/InvalidOperationError.h"
#include "core/Scheduler.h"
#include "core/Signal.h"
#include "core/Subscriber.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace zorvan {

template <typename T>
class Observable;

namespace detail {

template <typename X>
struct IsObservable : std::false_type {};
template <typename X>
struct IsObservable<Observable<X>> : std::true_type {};

/// The item type of the observable that `F` returns for a `const T&`.
template <typename F, typename T>
using InnerType = typename std::invoke_result_t<F, const T&>::ValueType;

} // namespace detail

/// A stream of values that ends with one completion or one error (`std::exception_ptr`). Streams are synchronous:
/// a value reaches every observer before the call that produced it returns. Most are cold: each subscription starts
/// the work anew (a timer, a load); subjects and properties are hot and share one source among their observers.
///
/// An `Observable` is a cheap, copyable description; it holds the way to subscribe and nothing else. A
/// default-constructed one is absent: it tests false, and subscribing to it throws `InvalidOperationError`.
///
/// Observers may subscribe, dispose and complete anything from inside a notification, their own subscription
/// included: a disposed or ended subscription passes nothing more, and nothing is freed while it runs. An exception
/// thrown by an observer leaves through the call that notified it; one thrown by an operator's own function (a
/// selector, a predicate) becomes the stream's error instead.
template <typename T>
class Observable {
public:
    using ValueType = T;
    using Duration = Scheduler::Duration;
    using SubscribeFn = std::function<void(const SubscriberPtr<T>&)>;

    Observable() = default;
    /// A stream whose subscription runs `subscribe` with the new subscriber. Tie what the subscription uses to it with
    /// `Subscriber::Add`; it is disposed when the subscription ends.
    explicit Observable(SubscribeFn subscribe) : subscribe(std::make_shared<const SubscribeFn>(std::move(subscribe))) {}

    explicit operator bool() const { return subscribe != nullptr; }

    /// Subscribes `subscriber`; returns the handle that ends the subscription. The stream may notify, and even end,
    /// before this returns.
    Disposable Subscribe(const SubscriberPtr<T>& subscriber) const {
        if (!subscribe)
            throw InvalidOperationError("Subscribed to an absent observable.");
        (*subscribe)(subscriber);
        return subscriber->Handle();
    }

    /// Subscribes with callbacks. `onNext` takes the value, or nothing; without `onError` an error is logged.
    template <typename OnNext = std::nullptr_t>
    Disposable Subscribe(OnNext onNext = nullptr, std::function<void(std::exception_ptr)> onError = {},
                         std::function<void()> onCompleted = {}) const {
        typename Subscriber<T>::OnNextFn next;
        if constexpr (std::is_invocable_v<OnNext, const T&>)
            next = std::move(onNext);
        else if constexpr (std::is_invocable_v<OnNext>)
            next = [onNext = std::move(onNext)](const T&) { onNext(); };
        else
            static_assert(std::is_same_v<OnNext, std::nullptr_t>, "onNext takes the value or nothing");
        return Subscribe(std::make_shared<Subscriber<T>>(std::move(next), std::move(onError), std::move(onCompleted)));
    }

    // Values and filters.

    /// Each value mapped by `selector`. An exception from the selector ends the stream with that error.
    template <typename F>
    Observable<std::invoke_result_t<F, const T&>> Select(F selector) const;
    /// The values for which `predicate` holds.
    template <typename F>
    Observable Where(F predicate) const;
    /// The first value, then completion; a stream that ends without one fails with `EmptyStreamError`.
    Observable First() const;
    /// The first value for which `predicate` holds, then completion; `EmptyStreamError` when none comes.
    template <typename F>
    Observable First(F predicate) const;
    /// At completion, the last value, or none for an empty stream.
    Observable<std::optional<T>> LastOrNone() const;
    /// The first `count` values, then completion. `Take(0)` completes at once without subscribing.
    Observable Take(int count) const;
    /// Values while `predicate` holds; completes at the first that fails it.
    template <typename F>
    Observable TakeWhile(F predicate) const;
    /// All but the first `count` values.
    Observable Skip(int count) const;
    /// Values that differ from the one before (by `==`).
    Observable DistinctUntilChanged() const;
    /// Every value as a `Signal`.
    Observable<Signal> AsSignal() const;

    /// Runs side effects as notifications pass, before they go on. Empty functions are skipped.
    Observable Do(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError = {},
                  std::function<void()> onCompleted = {}) const;
    Observable DoOnError(std::function<void(std::exception_ptr)> onError) const;
    Observable DoOnCompleted(std::function<void()> onCompleted) const;

    // Several streams.

    /// The values of this stream and `other` as they come; completes when both have.
    Observable Merge(const Observable& other) const;
    /// For each value the stream that `selector` makes, all merged; completes when this stream and every inner
    /// one have completed.
    template <typename F>
    Observable<detail::InnerType<F, T>> SelectMany(F selector) const;
    /// Whichever of this stream and `other` notifies first; the other is disposed.
    Observable Amb(const Observable& other) const;

    // Errors and endings.

    /// On an error, goes on with the stream that `handler` makes of it.
    template <typename F>
    Observable Catch(F handler) const;
    /// On an error of type `E` (or derived), goes on with the stream that `handler` makes of it; other errors pass.
    template <typename E, typename F>
    Observable Catch(F handler) const;
    /// An error ends the stream as a completion.
    Observable CatchToEmpty() const;
    /// Runs `action` once when the subscription ends: by completion, by error (after the observer has seen it) or by
    /// being disposed.
    Observable Finally(std::function<void()> action) const;

    // Time, on a scheduler's frames.

    /// At each `interval`, the newest value if one came since the last tick. A pending value goes out at completion.
    Observable Sample(Duration interval, Scheduler& scheduler = Scheduler::Default()) const;
    /// The values of each window of `span`, one list per window (empty ones too); the last, partial one at completion.
    Observable<std::vector<T>> Buffer(Duration span, Scheduler& scheduler = Scheduler::Default()) const;
    /// At most one value per `window`: the first goes out at once and opens a window; the newest value that came
    /// during the window goes out when it closes and opens the next. No final value is lost: one still held at
    /// completion goes out before it.
    Observable Throttle(Duration window, Scheduler& scheduler = Scheduler::Default()) const;
    /// Every value and the completion `frames` frames later, in order; an error passes at once.
    Observable DelayFrame(int frames = 1, Scheduler& scheduler = Scheduler::Default()) const;

    /// Hands every notification to the game thread through the main queue; the source may notify on any thread.
    /// Subscribing and disposing happen on the game thread.
    Observable ObserveOnMainThread() const;

private:
    std::shared_ptr<const SubscribeFn> subscribe;
};

} // namespace zorvan

#include "core/ObservableCombine.h"
#include "core/ObservableErrors.h"
#include "core/ObservableFilters.h"
#include "core/ObservableThreads.h"
#include "core/ObservableTime.h"
#include "core/Rx.h"

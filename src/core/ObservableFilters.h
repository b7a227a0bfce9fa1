/*
 * Builds operators that map, drop, cut short or watch the values of a stream. Each returns a cold
 * wrapper: subscribing to it subscribes to the source and ties that subscription to `down`, so
 * that the two end together. Counters and remembered values are made inside the subscribe function
 * and shared by its callbacks, so two subscribers never share them. Selectors and predicates run
 * through `Guarded`, which turns an exception into the stream's error.
 */
#pragma once

#include "core/Observable.h"

#include <optional>

namespace zorvan {

namespace detail {

/// Forwards an error and a completion from an upstream subscription to `down` unchanged.
template <typename T>
auto ForwardError(const SubscriberPtr<T>& down) {
    return [down](std::exception_ptr error) { down->OnError(std::move(error)); };
}
template <typename T>
auto ForwardCompleted(const SubscriberPtr<T>& down) {
    return [down] { down->OnCompleted(); };
}

/// Calls an operator's function on `value`. What it throws becomes `down`'s error, and the result is then empty.
template <typename Down, typename F, typename V>
auto Guarded(const Down& down, const F& function, const V& value)
    -> std::optional<std::invoke_result_t<const F&, const V&>> {
    try {
        return function(value);
    } catch (...) {
        // The error has been sent by the time the caller sees the empty result, so the caller must
        // only stop and send nothing more for this value.
        down->OnError(std::current_exception());
        return std::nullopt;
    }
}

} // namespace detail

template <typename T>
template <typename F>
Observable<std::invoke_result_t<F, const T&>> Observable<T>::Select(F selector) const {
    using U = std::invoke_result_t<F, const T&>;
    return Observable<U>([source = *this, selector](const SubscriberPtr<U>& down) {
        down->Add(source.Subscribe(
            [down, selector](const T& value) {
                // The condition tests whether there is a result, not what it is: a selector that
                // returns 0 or false still has that value passed on.
                if (std::optional<U> mapped = detail::Guarded(down, selector, value))
                    down->OnNext(*mapped);
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
template <typename F>
Observable<T> Observable<T>::Where(F predicate) const {
    return Observable([source = *this, predicate](const SubscriberPtr<T>& down) {
        down->Add(source.Subscribe(
            [down, predicate](const T& value) {
                // A predicate that threw counts as false here, since its error is already on its
                // way and the value must not follow it.
                if (detail::Guarded(down, predicate, value).value_or(false))
                    down->OnNext(value);
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
Observable<T> Observable<T>::First() const {
    return First([](const T&) { return true; });
}

// The first match is passed on and ends the stream. A source that completes without a match gives
// an `EmptyStreamError`, while an error of the source is forwarded as it is.
template <typename T>
template <typename F>
Observable<T> Observable<T>::First(F predicate) const {
    return Observable([source = *this, predicate](const SubscriberPtr<T>& down) {
        down->Add(source.Subscribe(
            [down, predicate](const T& value) {
                if (!detail::Guarded(down, predicate, value).value_or(false))
                    return;
                down->OnNext(value);
                down->OnCompleted();
            },
            detail::ForwardError(down), [down] { down->OnError(std::make_exception_ptr(EmptyStreamError())); }));
    });
}

template <typename T>
Observable<std::optional<T>> Observable<T>::LastOrNone() const {
    using U = std::optional<T>;
    return Observable<U>([source = *this](const SubscriberPtr<U>& down) {
        // Stays empty until a value comes, so a source that completes without one yields a single
        // empty optional. For 4, 7 the result is 7, sent only at completion; an error discards it.
        auto last = std::make_shared<U>();
        down->Add(source.Subscribe([last](const T& value) { *last = value; }, detail::ForwardError(down),
                                   [down, last] {
                                       down->OnNext(*last);
                                       down->OnCompleted();
                                   }));
    });
}

template <typename T>
Observable<T> Observable<T>::Take(int count) const {
    return Observable([source = *this, count](const SubscriberPtr<T>& down) {
        // Nothing is wanted, so the source is not subscribed at all and its side effects do not
        // happen.
        if (count <= 0) {
            down->OnCompleted();
            return;
        }
        auto left = std::make_shared<int>(count);
        down->Add(source.Subscribe(
            [down, left](const T& value) {
                // Reached when the source emits again from inside the `OnNext` of the last value,
                // before the completion below has been sent.
                if (*left <= 0)
                    return;
                // Counted before passing on, for a source that emits again from inside the observer.
                const bool last = --*left == 0;
                down->OnNext(value);
                // Uses the flag and not the counter, which a nested emission may have changed.
                // With a count of 2, if the first value triggers the second, the inner call
                // completes and the outer one still has `last` false.
                if (last)
                    down->OnCompleted();
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
template <typename F>
Observable<T> Observable<T>::TakeWhile(F predicate) const {
    return Observable([source = *this, predicate](const SubscriberPtr<T>& down) {
        down->Add(source.Subscribe(
            [down, predicate](const T& value) {
                // Kept as an optional because the two failures differ: an empty result has already
                // sent an error, while false must complete the stream. The value that fails the
                // test is not passed on: with "less than 3", the values 1, 2, 3, 1 give 1, 2 and
                // the end.
                const std::optional<bool> pass = detail::Guarded(down, predicate, value);
                if (!pass)
                    return;
                if (*pass)
                    down->OnNext(value);
                else
                    down->OnCompleted();
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
Observable<T> Observable<T>::Skip(int count) const {
    return Observable([source = *this, count](const SubscriberPtr<T>& down) {
        auto left = std::make_shared<int>(count);
        down->Add(source.Subscribe(
            [down, left](const T& value) {
                // Counts down to zero and stays there, so a count of zero or less skips nothing.
                // With a count of 2, the values 5, 6, 7 give only 7.
                if (*left > 0) {
                    --*left;
                    return;
                }
                down->OnNext(value);
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
Observable<T> Observable<T>::DistinctUntilChanged() const {
    return Observable([source = *this](const SubscriberPtr<T>& down) {
        // Empty until the first value, which therefore always passes. Only neighbours are
        // compared: 1, 1, 2, 1 gives 1, 2, 1.
        auto last = std::make_shared<std::optional<T>>();
        down->Add(source.Subscribe(
            [down, last](const T& value) {
                if (*last && **last == value)
                    return;
                *last = value;
                // Passed on after it was stored, so that a value emitted from inside the observer
                // is compared with this one and not with its predecessor.
                down->OnNext(value);
            },
            detail::ForwardError(down), detail::ForwardCompleted(down)));
    });
}

template <typename T>
Observable<Signal> Observable<T>::AsSignal() const {
    return Select([](const T&) { return Signal{}; });
}

template <typename T>
Observable<T> Observable<T>::Do(std::function<void(const T&)> onNext, std::function<void(std::exception_ptr)> onError,
                                std::function<void()> onCompleted) const {
    return Observable([source = *this, onNext, onError, onCompleted](const SubscriberPtr<T>& down) {
        down->Add(source.Subscribe(
            [down, onNext](const T& value) {
                // An empty function means no hook, which is what `DoOnError` and `DoOnCompleted`
                // rely on when they pass `{}`.
                if (onNext) {
                    try {
                        onNext(value);
                    } catch (...) {
                        // The value that made the hook throw is not passed on, and this error goes
                        // directly to `down` without visiting `onError`.
                        down->OnError(std::current_exception());
                        return;
                    }
                }
                down->OnNext(value);
            },
            [down, onError](std::exception_ptr error) {
                // The hook runs first and gets its own copy of the pointer, which is moved away
                // only afterwards.
                if (onError)
                    onError(error);
                down->OnError(std::move(error));
            },
            [down, onCompleted] {
                if (onCompleted)
                    onCompleted();
                down->OnCompleted();
            }));
    });
}

template <typename T>
Observable<T> Observable<T>::DoOnError(std::function<void(std::exception_ptr)> onError) const {
    return Do({}, std::move(onError), {});
}

template <typename T>
Observable<T> Observable<T>::DoOnCompleted(std::function<void()> onCompleted) const {
    return Do({}, {}, std::move(onCompleted));
}

} // namespace zorvan

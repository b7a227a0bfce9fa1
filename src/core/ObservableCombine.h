#pragma once

#include "core/CompositeDisposable.h"
#include "core/Observable.h"
#include "core/SerialDisposable.h"

#include <limits>
#include <tuple>

namespace zorvan {

namespace detail {

/// The shared state of a merge: inner streams are subscribed in order while fewer than `limit` run; the merge
/// completes when the outer side has ended and no inner stream runs or waits.
template <typename T>
class MergeState : public std::enable_shared_from_this<MergeState<T>> {
public:
    MergeState(SubscriberPtr<T> down, int limit) : down(std::move(down)), limit(limit) {
        this->down->Add(inner.Handle());
    }

    void Push(Observable<T> source) {
        waiting.push_back(std::move(source));
        Drain();
    }
    void OuterCompleted() {
        outerDone = true;
        Drain();
    }

private:
    // A loop rather than recursion, so that a long list of streams that end at once does not deepen the stack.
    void Drain() {
        if (draining)
            return;
        draining = true;
        while (!down->IsStopped() && running < limit && next < waiting.size()) {
            Observable<T> source = std::move(waiting[next]);
            waiting[next] = Observable<T>();
            ++next;
            ++running;
            auto self = this->shared_from_this();
            inner.Add(source.Subscribe([self](const T& value) { self->down->OnNext(value); },
                                       [self](std::exception_ptr error) { self->down->OnError(std::move(error)); },
                                       [self] {
                                           --self->running;
                                           self->Drain();
                                       }));
        }
        if (next == waiting.size()) {
            waiting.clear();
            next = 0;
        }
        draining = false;
        if (outerDone && running == 0 && waiting.empty())
            down->OnCompleted();
    }

    SubscriberPtr<T> down;
    CompositeDisposable inner;
    std::vector<Observable<T>> waiting;
    size_t next = 0;
    int limit;
    int running = 0;
    bool outerDone = false;
    bool draining = false;
};

template <typename Tuple, size_t... I>
bool AllSet(const Tuple& values, std::index_sequence<I...>) {
    return (std::get<I>(values).has_value() && ...);
}

template <typename Tuple, size_t... I>
auto Unwrap(const Tuple& values, std::index_sequence<I...>) {
    return std::make_tuple(*std::get<I>(values)...);
}

} // namespace detail

namespace Rx {

/// The values of all `sources` as they come. At most `maxConcurrent` are subscribed at a time: the first ones at
/// once, in order, and each further one when a running one completes. Completes when all have (at once for none);
/// the first error ends the merge and disposes the running ones.
template <typename T>
Observable<T> Merge(std::vector<Observable<T>> sources, int maxConcurrent = std::numeric_limits<int>::max()) {
    return Observable<T>([sources = std::move(sources), maxConcurrent](const SubscriberPtr<T>& down) {
        auto state = std::make_shared<detail::MergeState<T>>(down, std::max(maxConcurrent, 1));
        for (const auto& source : sources)
            state->Push(source);
        state->OuterCompleted();
    });
}

template <typename T, typename... More>
    requires(std::convertible_to<const More&, Observable<T>> && ...)
Observable<T> Merge(const Observable<T>& first, const More&... more) {
    return Merge(std::vector<Observable<T>>{first, Observable<T>(more)...});
}

/// Whichever stream notifies first, value, error or completion alike; the others are disposed.
template <typename T>
Observable<T> Amb(std::vector<Observable<T>> sources) {
    return Observable<T>([sources = std::move(sources)](const SubscriberPtr<T>& down) {
        struct State {
            int winner = -1;
            std::vector<Disposable> subscriptions;
        };
        auto state = std::make_shared<State>();
        auto settle = [state](int index) {
            if (state->winner >= 0)
                return state->winner == index;
            state->winner = index;
            for (size_t i = 0; i < state->subscriptions.size(); ++i)
                if (static_cast<int>(i) != index)
                    state->subscriptions[i].Dispose();
            return true;
        };
        for (size_t i = 0; i < sources.size() && state->winner < 0; ++i) {
            const int index = static_cast<int>(i);
            Disposable subscription = sources[i].Subscribe(
                [down, settle, index](const T& value) {
                    if (settle(index))
                        down->OnNext(value);
                },
                [down, settle, index](std::exception_ptr error) {
                    if (settle(index))
                        down->OnError(std::move(error));
                },
                [down, settle, index] {
                    if (settle(index))
                        down->OnCompleted();
                });
            state->subscriptions.push_back(subscription);
            down->Add(subscription);
        }
    });
}

/// Once every source has a value, their newest values together at each new value of any. Completes when all have
/// completed, or when one completes without ever having had a value.
template <typename... Ts>
Observable<std::tuple<Ts...>> CombineLatest(const Observable<Ts>&... sources) {
    using Out = std::tuple<Ts...>;
    return Observable<Out>([sources...](const SubscriberPtr<Out>& down) {
        struct State {
            std::tuple<std::optional<Ts>...> values;
            int completed = 0;
        };
        auto state = std::make_shared<State>();
        constexpr size_t count = sizeof...(Ts);
        auto subscribeOne = [&]<size_t I>(std::integral_constant<size_t, I>, const auto& source) {
            using V = std::tuple_element_t<I, Out>;
            down->Add(source.Subscribe(
                [down, state](const V& value) {
                    std::get<I>(state->values) = value;
                    if (detail::AllSet(state->values, std::make_index_sequence<count>()))
                        down->OnNext(detail::Unwrap(state->values, std::make_index_sequence<count>()));
                },
                [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                [down, state] {
                    if (!std::get<I>(state->values) || ++state->completed == static_cast<int>(count))
                        down->OnCompleted();
                }));
        };
        [&]<size_t... I>(std::index_sequence<I...>) {
            (subscribeOne(std::integral_constant<size_t, I>(), sources), ...);
        }(std::index_sequence_for<Ts...>());
    });
}

/// `CombineLatest` of two or three sources, mapped by `selector`, which takes their values as arguments.
template <typename A, typename B, typename F>
    requires std::invocable<F, const A&, const B&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, F selector) {
    return CombineLatest(a, b).Select(
        [selector](const std::tuple<A, B>& values) { return std::apply(selector, values); });
}

template <typename A, typename B, typename C, typename F>
    requires std::invocable<F, const A&, const B&, const C&>
auto CombineLatest(const Observable<A>& a, const Observable<B>& b, const Observable<C>& c, F selector) {
    return CombineLatest(a, b, c).Select(
        [selector](const std::tuple<A, B, C>& values) { return std::apply(selector, values); });
}

} // namespace Rx

template <typename T>
Observable<T> Observable<T>::Merge(const Observable& other) const {
    return Rx::Merge(*this, other);
}

template <typename T>
template <typename F>
Observable<detail::InnerType<F, T>> Observable<T>::SelectMany(F selector) const {
    using U = detail::InnerType<F, T>;
    return Observable<U>([source = *this, selector](const SubscriberPtr<U>& down) {
        auto state = std::make_shared<detail::MergeState<U>>(down, std::numeric_limits<int>::max());
        down->Add(source.Subscribe(
            [down, state, selector](const T& value) {
                Observable<U> inner;
                try {
                    inner = selector(value);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                state->Push(std::move(inner));
            },
            [down](std::exception_ptr error) { down->OnError(std::move(error)); },
            [state] { state->OuterCompleted(); }));
    });
}

template <typename T>
Observable<T> Observable<T>::Amb(const Observable& other) const {
    return Rx::Amb(std::vector<Observable<T>>{*this, other});
}

} // namespace zorvan

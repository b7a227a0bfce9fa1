/*
 * Replaces a failed stream with another one, or ties an action to the end of a subscription. The
 * handler form of `Catch` does the switching; the typed form and `CatchToEmpty` only choose the
 * replacement and go through it. The work starts at subscription, with fresh state for each
 * subscriber.
 */
#pragma once

#include "core/Observable.h"
#include "core/SerialDisposable.h"

namespace zorvan {

// An error of the replacement goes straight down and is not given to the handler again.
template <typename T>
template <typename F>
Observable<T> Observable<T>::Catch(F handler) const {
    return Observable([source = *this, handler](const SubscriberPtr<T>& down) {
        struct State {
            SerialDisposable current;
            bool switched = false;
        };
        auto state = std::make_shared<State>();
        // The subscription owns the holder: the upstream that fails must not take the replacement down with it.
        down->Add(Disposable([state] { state->current.Dispose(); }));
        Disposable upstream = source.Subscribe(
            [down](const T& value) { down->OnNext(value); },
            [down, handler, state](std::exception_ptr error) {
                // Set before the replacement is subscribed, because the check after `Subscribe`
                // must see a failure that came while `Subscribe` was still running; otherwise the
                // upstream would take the slot from the replacement.
                state->switched = true;
                Observable<T> next;
                try {
                    next = handler(error);
                } catch (...) {
                    down->OnError(std::current_exception());
                    return;
                }
                state->current.Set(next.Subscribe([down](const T& value) { down->OnNext(value); },
                                                  [down](std::exception_ptr e) { down->OnError(std::move(e)); },
                                                  [down] { down->OnCompleted(); }));
            },
            [down] { down->OnCompleted(); });
        // A source that failed inside its subscription has already been replaced.
        if (!state->switched)
            state->current.Set(upstream);
    });
}

template <typename T>
template <typename E, typename F>
Observable<T> Observable<T>::Catch(F handler) const {
    return Catch([handler](std::exception_ptr error) -> Observable<T> {
        try {
            std::rethrow_exception(error);
        } catch (const E& matched) {
            // What `handler` throws here skips the clause below, which belongs to the same try;
            // the try in the untyped `Catch` turns it into the stream's error.
            return handler(matched);
        } catch (...) {
            // Without a match the replacement fails at once with the same exception, so the
            // subscriber sees the original error.
            return Observable<T>([error](const SubscriberPtr<T>& down) { down->OnError(error); });
        }
    });
}

template <typename T>
Observable<T> Observable<T>::CatchToEmpty() const {
    return Catch(
        [](std::exception_ptr) { return Observable<T>([](const SubscriberPtr<T>& down) { down->OnCompleted(); }); });
}

// The action belongs to the subscription and not to the callbacks, so an early disposal runs it
// too.
template <typename T>
Observable<T> Observable<T>::Finally(std::function<void()> action) const {
    return Observable([source = *this, action](const SubscriberPtr<T>& down) {
        // Tied first, so that a source that ends inside the subscription still runs it.
        down->Add(Disposable(action));
        down->Add(source.Subscribe([down](const T& value) { down->OnNext(value); },
                                   [down](std::exception_ptr error) { down->OnError(std::move(error)); },
                                   [down] { down->OnCompleted(); }));
    });
}

} // namespace zorvan

#pragma once

#include "core/HotStream.h"
#include "core/Observable.h"

namespace zorvan {

/// A one-shot result: keeps the last value pushed into it and, when completed, gives that value and the completion
/// to every observer, then to every later one at once. Completing without a value completes them empty; an error
/// reaches them all.
template <typename T>
class AsyncSubject : public Observable<T> {
public:
    AsyncSubject() : AsyncSubject(std::make_shared<State>()) {}
    ~AsyncSubject() {
        if (state)
            state->observers->Release();
    }
    AsyncSubject(const AsyncSubject&) = delete;
    AsyncSubject& operator=(const AsyncSubject&) = delete;
    AsyncSubject(AsyncSubject&&) noexcept = default;

    void OnNext(T value) const {
        if (!state->stopped)
            state->value = std::move(value);
    }
    void OnError(std::exception_ptr error) const {
        auto live = state;
        if (!live->stopped)
            live->Fail(std::move(error));
    }
    void OnCompleted() const {
        auto live = state;
        if (!live->stopped)
            live->Complete([&](const SubscriberPtr<T>& subscriber) { live->Finish(subscriber); });
    }

    bool HasObservers() const { return state->observers->Any(); }
    bool IsCompleted() const { return state->stopped; }
    /// The value held so far, if any.
    const std::optional<T>& Value() const { return state->value; }
    Observable<T> AsObservable() const { return *this; }

private:
    struct State : detail::HotStream<T> {
        void Subscribe(const SubscriberPtr<T>& subscriber) {
            if (!this->stopped)
                this->observers->Add(subscriber);
            else
                Finish(subscriber);
        }
        void Finish(const SubscriberPtr<T>& subscriber) {
            if (this->error) {
                subscriber->OnError(this->error);
                return;
            }
            if (value) {
                T copy = *value;
                subscriber->OnNext(copy);
            }
            subscriber->OnCompleted();
        }

        std::optional<T> value;
    };

    explicit AsyncSubject(std::shared_ptr<State> state)
        : Observable<T>([state](const SubscriberPtr<T>& subscriber) { state->Subscribe(subscriber); }),
          state(std::move(state)) {}

    std::shared_ptr<State> state;
};

} // namespace zorvan

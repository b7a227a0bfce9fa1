#pragma once

#include "core/HotStream.h"
#include "core/Observable.h"

namespace zorvan {

/// A hot stream that passes on what is pushed into it, to the observers subscribed at that moment, in subscription
/// order. After completion or an error nothing more passes, and new observers receive that ending at once.
/// Destroying the subject drops its observers without a word; copies of it as an `Observable` stay valid and never
/// notify again.
template <typename T>
class Subject : public Observable<T> {
public:
    Subject() : Subject(std::make_shared<State>()) {}
    ~Subject() {
        if (state)
            state->observers->Release();
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    Subject(Subject&&) noexcept = default;

    // Each takes a local reference to the state, so an observer may destroy the subject while it is notified.
    void OnNext(T value) const {
        auto live = state;
        if (!live->stopped)
            live->Emit(value);
    }
    void OnError(std::exception_ptr error) const {
        auto live = state;
        if (!live->stopped)
            live->Fail(std::move(error));
    }
    void OnCompleted() const {
        auto live = state;
        if (!live->stopped)
            live->Complete();
    }

    bool HasObservers() const { return state->observers->Any(); }
    bool IsStopped() const { return state->stopped; }
    Observable<T> AsObservable() const { return *this; }

private:
    struct State : detail::HotStream<T> {
        void Subscribe(const SubscriberPtr<T>& subscriber) { this->Join(subscriber); }
    };

    explicit Subject(std::shared_ptr<State> state)
        : Observable<T>([state](const SubscriberPtr<T>& subscriber) { state->Subscribe(subscriber); }),
          state(std::move(state)) {}

    std::shared_ptr<State> state;
};

} // namespace zorvan

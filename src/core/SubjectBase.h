#pragma once

#include "core/Observable.h"

#include <exception>
#include <memory>

namespace zorvan::detail {

/// What the subjects do alike around their state, a `HotStream` with a `Subscribe` and a `Complete` of its own: the
/// state takes each new observer, an error or a completion ends the stream once, and destroying the subject drops
/// its observers without a word. Copies of it as an `Observable` stay valid and never notify again.
template <typename T, typename State>
class SubjectBase : public Observable<T> {
public:
    ~SubjectBase() {
        if (state)
            state->observers->Release();
    }
    SubjectBase(const SubjectBase&) = delete;
    SubjectBase& operator=(const SubjectBase&) = delete;
    SubjectBase(SubjectBase&&) noexcept = default;

    // Each takes a local reference to the state, so an observer may destroy the subject while it is notified.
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
    Observable<T> AsObservable() const { return *this; }

protected:
    explicit SubjectBase(std::shared_ptr<State> state)
        : Observable<T>([state](const SubscriberPtr<T>& subscriber) { state->Subscribe(subscriber); }),
          state(std::move(state)) {}

    std::shared_ptr<State> state;
};

} // namespace zorvan::detail

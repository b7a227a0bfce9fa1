#pragma once

#include "core/HotStream.h"
#include "core/SubjectBase.h"

namespace zorvan {

namespace detail {

template <typename T>
struct SubjectState : HotStream<T> {
    void Subscribe(const SubscriberPtr<T>& subscriber) { this->Join(subscriber); }
};

} // namespace detail

/// A hot stream that passes on what is pushed into it, to the observers subscribed at that moment, in subscription
/// order. After completion or an error nothing more passes, and new observers receive that ending at once.
/// Destroying the subject drops its observers without a word; copies of it as an `Observable` stay valid and never
/// notify again.
template <typename T>
class Subject : public detail::SubjectBase<T, detail::SubjectState<T>> {
public:
    Subject() : Subject::SubjectBase(std::make_shared<detail::SubjectState<T>>()) {}

    void OnNext(T value) const {
        auto live = this->state;
        if (!live->stopped)
            live->Emit(value);
    }

    bool IsStopped() const { return this->state->stopped; }
};

} // namespace zorvan

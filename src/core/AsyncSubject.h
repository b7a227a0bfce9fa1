#pragma once

#include "core/HotStream.h"
#include "core/SubjectBase.h"

#include <optional>

namespace zorvan {

namespace detail {

template <typename T>
struct AsyncState : HotStream<T> {
    void Subscribe(const SubscriberPtr<T>& subscriber) {
        if (!this->stopped)
            this->observers->Add(subscriber);
        else
            Finish(subscriber);
    }
    /// Every observer receives the value held, if any, with the completion.
    void Complete() {
        HotStream<T>::Complete([this](const SubscriberPtr<T>& subscriber) { Finish(subscriber); });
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

} // namespace detail

/// A one-shot result: keeps the last value pushed into it and, when completed, gives that value and the completion
/// to every observer, then to every later one at once. Completing without a value completes them empty; an error
/// reaches them all.
template <typename T>
class AsyncSubject : public detail::SubjectBase<T, detail::AsyncState<T>> {
public:
    AsyncSubject() : AsyncSubject::SubjectBase(std::make_shared<detail::AsyncState<T>>()) {}

    void OnNext(T value) const {
        if (!this->state->stopped)
            this->state->value = std::move(value);
    }

    bool IsCompleted() const { return this->state->stopped; }
    /// The value held so far, if any.
    const std::optional<T>& Value() const { return this->state->value; }
};

} // namespace zorvan

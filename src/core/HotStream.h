#pragma once

#include "core/ObserverList.h"

#include <exception>
#include <memory>

namespace zorvan::detail {

/// What the subjects share: their observers and how the stream ended. A subject's state derives from it; the
/// subject holds that state by a shared pointer and keeps a local reference while it notifies, so that an observer
/// may destroy the subject from inside a notification.
template <typename T>
struct HotStream {
    std::shared_ptr<ObserverList<T>> observers = std::make_shared<ObserverList<T>>();
    bool stopped = false;
    std::exception_ptr error;

    void Emit(const T& value) {
        observers->ForEach([&](const SubscriberPtr<T>& subscriber) {
            subscriber->OnNext(value);
            return true;
        });
    }

    /// Ends the stream with `failure`: each observer receives it and is dropped.
    void Fail(std::exception_ptr failure) {
        stopped = true;
        error = failure;
        observers->ForEach([&](const SubscriberPtr<T>& subscriber) {
            subscriber->OnError(failure);
            return true;
        });
        observers->Release();
    }

    /// Ends the stream: `finish(subscriber)` gives each observer the ending, then all are dropped.
    template <typename F>
    void Complete(F&& finish) {
        stopped = true;
        observers->ForEach([&](const SubscriberPtr<T>& subscriber) {
            finish(subscriber);
            return true;
        });
        observers->Release();
    }
    void Complete() {
        Complete([](const SubscriberPtr<T>& subscriber) { subscriber->OnCompleted(); });
    }

    /// A new observer joins a running stream, or receives the ending of a finished one at once.
    void Join(const SubscriberPtr<T>& subscriber) {
        if (!stopped)
            observers->Add(subscriber);
        else if (error)
            subscriber->OnError(error);
        else
            subscriber->OnCompleted();
    }
};

} // namespace zorvan::detail

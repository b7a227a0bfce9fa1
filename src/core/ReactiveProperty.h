#pragma once

#include "core/Observable.h"
#include "core/ObserverList.h"

#include <functional>

namespace zorvan {

/// A value cell that can be watched: a new observer receives the current value at once, then every change. Setting
/// an equal value (by `Equal`) notifies nobody, unless forced. Notification is synchronous and may set the cell again:
/// the newer value then reaches every observer, and the older one reaches no observer after it, so each observer's
/// last value is always the cell's. `Dispose` completes the observers; the cell keeps its value, and later observers
/// receive only the completion. Destroying the cell drops its observers without a word.
template <typename T, typename Equal = std::equal_to<T>>
class ReactiveProperty : public Observable<T> {
public:
    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T initial) : ReactiveProperty(std::make_shared<State>(std::move(initial))) {}
    ~ReactiveProperty() {
        if (state)
            state->observers->Release();
    }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ReactiveProperty(ReactiveProperty&&) noexcept = default;

    const T& Value() const { return state->value; }

    void Set(T value) const {
        if (Equal{}(state->value, value))
            return;
        SetAndForceNotify(std::move(value));
    }
    /// Sets the value and notifies, equal or not.
    void SetAndForceNotify(T value) const {
        auto live = state;
        live->value = std::move(value);
        if (live->disposed)
            return;
        const uint64_t version = ++live->version;
        const T current = live->value;
        live->observers->ForEach([&](const SubscriberPtr<T>& subscriber) {
            subscriber->OnNext(current);
            // A write from inside the notification has already told everyone the newer value.
            return live->version == version;
        });
    }

    /// Completes every observer. Later writes keep the value and notify nobody.
    void Dispose() const {
        auto live = state;
        if (live->disposed)
            return;
        live->disposed = true;
        live->observers->ForEach([](const SubscriberPtr<T>& subscriber) {
            subscriber->OnCompleted();
            return true;
        });
        live->observers->Release();
    }
    bool IsDisposed() const { return state->disposed; }
    bool HasObservers() const { return state->observers->Any(); }
    Observable<T> AsObservable() const { return *this; }

private:
    struct State {
        explicit State(T initial) : value(std::move(initial)) {}

        void Subscribe(const SubscriberPtr<T>& subscriber) {
            if (disposed) {
                subscriber->OnCompleted();
                return;
            }
            // Joined before the current value goes out, so that a write made by that first notification reaches it.
            observers->Add(subscriber);
            const T current = value;
            subscriber->OnNext(current);
        }

        std::shared_ptr<detail::ObserverList<T>> observers = std::make_shared<detail::ObserverList<T>>();
        T value;
        uint64_t version = 0;
        bool disposed = false;
    };

    explicit ReactiveProperty(std::shared_ptr<State> state)
        : Observable<T>([state](const SubscriberPtr<T>& subscriber) { state->Subscribe(subscriber); }),
          state(std::move(state)) {}

    std::shared_ptr<State> state;
};

} // namespace zorvan

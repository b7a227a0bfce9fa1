#pragma once

#include "core/Disposable.h"

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zorvan {

namespace detail {

/// The ending of one subscription, shared by its subscriber and the handle that `Subscribe` returns. It holds the
/// resources of the subscription (upstream subscriptions, timers) but never the observer, so holding the handle
/// keeps no callback alive.
class SubscriptionState final : public DisposableState {
public:
    /// Ends the subscription: no more notifications pass, and the resources are disposed in the order they came.
    void Dispose() override;
    bool IsDisposed() const override { return ended.load(std::memory_order_acquire); }

    /// Stops notifications without releasing the resources yet (a terminal notification on its way down).
    void End() { ended.store(true, std::memory_order_release); }
    /// Adds a resource; once the subscription has been disposed it is disposed at once.
    void Add(Disposable resource);

private:
    std::atomic<bool> ended{false};
    bool released = false;
    std::mutex mutex;
    std::vector<Disposable> resources;
};

/// Releases a subscription's resources when a terminal notification has been passed on, also when it threw.
struct DisposeOnExit {
    SubscriptionState& state;
    ~DisposeOnExit() { state.Dispose(); }
};

void ReportUnhandledError(const std::exception_ptr& error);

} // namespace detail

/// The safe end of one subscription: what a source calls. After a completion, an error or disposal it passes nothing
/// more, so sources need not track that themselves; and a terminal notification reaches the observer before the
/// subscription's resources are released. Errors without a handler are logged.
template <typename T>
class Subscriber : public std::enable_shared_from_this<Subscriber<T>> {
public:
    using OnNextFn = std::function<void(const T&)>;
    using OnErrorFn = std::function<void(std::exception_ptr)>;
    using OnCompletedFn = std::function<void()>;

    Subscriber(OnNextFn onNext, OnErrorFn onError, OnCompletedFn onCompleted)
        : state(std::make_shared<detail::SubscriptionState>()), onNext(std::move(onNext)), onError(std::move(onError)),
          onCompleted(std::move(onCompleted)) {}
    Subscriber(const Subscriber&) = delete;
    Subscriber& operator=(const Subscriber&) = delete;

    // Each call keeps the subscriber alive until it returns: the observer may drop the last reference to it.
    void OnNext(const T& value) const {
        if (state->IsDisposed() || !onNext)
            return;
        auto self = this->shared_from_this();
        onNext(value);
    }
    void OnError(std::exception_ptr error) const {
        if (state->IsDisposed())
            return;
        state->End();
        auto self = this->shared_from_this();
        detail::DisposeOnExit release{*state};
        if (onError)
            onError(std::move(error));
        else
            detail::ReportUnhandledError(error);
    }
    void OnCompleted() const {
        if (state->IsDisposed())
            return;
        state->End();
        auto self = this->shared_from_this();
        detail::DisposeOnExit release{*state};
        if (onCompleted)
            onCompleted();
    }

    bool IsStopped() const { return state->IsDisposed(); }
    /// Ties a resource to this subscription: disposed when it ends (at once when it already has).
    void Add(Disposable resource) const { state->Add(std::move(resource)); }
    /// The handle that ends this subscription.
    Disposable Handle() const { return Disposable(state); }

private:
    std::shared_ptr<detail::SubscriptionState> state;
    OnNextFn onNext;
    OnErrorFn onError;
    OnCompletedFn onCompleted;
};

template <typename T>
using SubscriberPtr = std::shared_ptr<Subscriber<T>>;

} // namespace zorvan

#pragma once

#include "core/Disposable.h"
#include "core/InvalidOperationError.h"
#include "core/Observable.h"

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>

namespace zorvan::detail {

class PromiseBase;

/// Logs the error that ended a task nobody waited for. `EmptyStreamError` is the usual quiet ending of a road whose
/// call failed and was already shown to the player, so it is logged as information only.
void ReportTaskError(const std::exception_ptr& error);

/// Ownership of a detached coroutine: it runs to its end by itself and destroys its frame there. Detached frames are
/// listed, so that one waiting on a stream that never ends stays reachable rather than leaking unseen. As a
/// disposable it cancels the coroutine.
class TaskLink final : public DisposableState {
public:
    TaskLink(std::coroutine_handle<> frame, PromiseBase& promise) : frame(frame), promise(&promise) {}

    void Dispose() override;
    bool IsDisposed() const override;

    std::coroutine_handle<> frame;
    PromiseBase* promise;
    std::list<std::shared_ptr<TaskLink>>::iterator place;
};

/// What every task and routine frame knows about itself. A frame is owned either by its `Task`/`Routine` object or,
/// once detached, by itself. Destroying the owner of a suspended frame destroys the frame at once, so it never runs
/// further; when the frame is running at that moment (its owner was destroyed from inside it), it is abandoned and
/// ends at its next suspension point instead.
class PromiseBase {
public:
    /// The coroutine that awaits this one; resumed when it ends.
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool running = false;
    bool finished = false;
    bool abandoned = false;
    bool errorTaken = false;
    std::shared_ptr<TaskLink> link;
    std::coroutine_handle<> self;

    void unhandled_exception() noexcept { error = std::current_exception(); }

    /// Makes the frame self-owned. Returns the handle that cancels it.
    Disposable Detach();
    /// Drops the detached ownership record (the frame is about to be destroyed).
    void Unlink();
    /// Ends a frame whose owner is gone: drops its records and destroys it.
    void DestroyFrame();
    /// The end of an owner that is not a detached link: destroy now, or abandon a running frame.
    void Release();

    template <typename A>
    auto await_transform(A&& awaitable);
};

/// The suspension shared by all awaiters: once an awaiter has arranged its resumption it calls `Suspend`; when the
/// awaited thing is already there it calls `Continue`. Both end the frame instead when its owner left meanwhile.
struct AwaitBase {
    PromiseBase* promise;

    bool Suspend() {
        if (promise->abandoned) {
            promise->DestroyFrame();
            return true;
        }
        promise->running = false;
        return true;
    }
    bool Continue() {
        if (promise->abandoned) {
            promise->DestroyFrame();
            return true;
        }
        return false;
    }
    void Resumed() { promise->running = true; }
};

/// Awaiting a stream: its first value, after which the subscription is disposed. An error is rethrown; a stream that
/// completes without a value throws `EmptyStreamError`. The coroutine resumes inside the notification that brought the
/// value, so it runs on in that same call (a timer's frame, a subject's emission).
template <typename T>
class ObservableAwaiter : AwaitBase {
public:
    ObservableAwaiter(PromiseBase& promise, Observable<T> source) : AwaitBase{&promise}, source(std::move(source)) {}
    ObservableAwaiter(const ObservableAwaiter&) = delete;
    ObservableAwaiter& operator=(const ObservableAwaiter&) = delete;
    ~ObservableAwaiter() { subscription.Dispose(); }

    bool await_ready() const noexcept { return false; }

    bool await_suspend(std::coroutine_handle<> handle) {
        frame = handle;
        Disposable subscribed;
        try {
            subscribed = source.Subscribe([this](const T& value) { Arrive(&value, nullptr); },
                                          [this](std::exception_ptr failure) { Arrive(nullptr, std::move(failure)); },
                                          [this] { Arrive(nullptr, std::make_exception_ptr(EmptyStreamError())); });
        } catch (...) {
            if (!done) {
                done = true;
                failure = std::current_exception();
            }
        }
        if (done) {
            subscribed.Dispose();
            return Continue();
        }
        subscription = subscribed;
        suspended = true;
        return Suspend();
    }

    T await_resume() {
        Resumed();
        if (failure)
            std::rethrow_exception(failure);
        return std::move(*value);
    }

private:
    void Arrive(const T* arrived, std::exception_ptr error) {
        if (done)
            return;
        done = true;
        if (arrived)
            value.emplace(*arrived);
        failure = std::move(error);
        if (!suspended)
            return;
        subscription.Dispose();
        // The last use of this awaiter: resuming may destroy the frame that holds it.
        frame.resume();
    }

    Observable<T> source;
    std::coroutine_handle<> frame;
    Disposable subscription;
    std::optional<T> value;
    std::exception_ptr failure;
    bool done = false;
    bool suspended = false;
};

/// Picks the awaiter for everything else a task may await; specialised next to each awaitable type.
template <typename A>
struct Awaits;

template <typename A>
concept ObservableLike =
    requires { typename A::ValueType; } && std::convertible_to<const A&, Observable<typename A::ValueType>>;

template <typename A>
auto PromiseBase::await_transform(A&& awaitable) {
    using D = std::remove_cvref_t<A>;
    if constexpr (ObservableLike<D>)
        return ObservableAwaiter<typename D::ValueType>(*this, Observable<typename D::ValueType>(awaitable));
    else
        return Awaits<D>::Make(*this, std::forward<A>(awaitable));
}

/// The first suspension: none for a task, which runs at once; a routine waits to be started.
struct StartAwaiter {
    PromiseBase* promise;
    bool lazy;

    bool await_ready() const noexcept { return !lazy; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept { promise->running = true; }
};

/// The last suspension: a detached or abandoned frame destroys itself; an owned one passes control to its awaiter.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }

    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        PromiseBase& promise = handle.promise();
        promise.finished = true;
        promise.running = false;
        if (promise.abandoned || promise.link) {
            if (promise.error)
                ReportTaskError(promise.error);
            promise.DestroyFrame();
            return std::noop_coroutine();
        }
        if (promise.continuation)
            return promise.continuation;
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

/// The result slot of a task's frame.
template <typename T>
class ResultPromise : public PromiseBase {
public:
    template <typename V>
    void return_value(V&& value) {
        result.emplace(std::forward<V>(value));
    }
    T TakeResult() {
        errorTaken = true;
        if (error)
            std::rethrow_exception(error);
        return std::move(*result);
    }

private:
    std::optional<T> result;
};

template <>
class ResultPromise<void> : public PromiseBase {
public:
    void return_void() {}
    void TakeResult() {
        errorTaken = true;
        if (error)
            std::rethrow_exception(error);
    }
};

} // namespace zorvan::detail

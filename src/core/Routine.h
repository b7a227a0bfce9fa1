#pragma once

#include "core/Task.h"

namespace zorvan {

/// A routine run step by step over rendered frames: a coroutine that does one step of work and then waits, usually
/// for the next frame (`co_await Rx::NextFrame()`). It does nothing until started; `Start` runs its first step at
/// once. It may wait on streams, tasks and nested routines: a nested routine starts at once and the outer one goes on
/// in the step in which it ends. An error ends the whole run; a started routine logs it, an awaited one passes it to
/// its awaiter.
///
/// The `Routine` object owns the coroutine until it is started or awaited; a started routine runs until it ends or
/// its handle is disposed (bind it to an owner with `AddTo` on the handle).
class [[nodiscard]] Routine {
public:
    class promise_type : public detail::ResultPromise<void> {
    public:
        Routine get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            self = handle;
            return Routine(handle);
        }
        detail::StartAwaiter initial_suspend() noexcept { return {this, true}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    /// Runs the first step now and the rest by itself. Returns the handle that stops it.
    Disposable Start() && {
        if (!handle)
            return {};
        auto started = std::exchange(handle, {});
        Disposable stop = started.promise().Detach();
        started.resume();
        return stop;
    }

private:
    friend struct detail::Awaits<Routine>;

    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}
    void Reset() {
        if (handle)
            std::exchange(handle, {}).promise().Release();
    }

    std::coroutine_handle<promise_type> handle;
};

namespace detail {

/// Awaiting a routine: starts it at once and goes on when it ends; its error is rethrown.
class RoutineAwaiter : AwaitBase {
public:
    RoutineAwaiter(PromiseBase& promise, Routine&& routine, std::coroutine_handle<Routine::promise_type> handle)
        : AwaitBase{&promise}, owned(std::move(routine)), handle(handle) {}
    RoutineAwaiter(const RoutineAwaiter&) = delete;
    RoutineAwaiter& operator=(const RoutineAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) {
        if (promise->abandoned) {
            promise->DestroyFrame();
            return std::noop_coroutine();
        }
        if (!handle)
            return awaiting;
        handle.promise().continuation = awaiting;
        promise->running = false;
        return handle;
    }
    void await_resume() {
        Resumed();
        if (handle)
            handle.promise().TakeResult();
    }

private:
    Routine owned;
    std::coroutine_handle<Routine::promise_type> handle;
};

template <>
struct Awaits<Routine> {
    static RoutineAwaiter Make(PromiseBase& promise, Routine&& routine) {
        auto handle = routine.handle;
        return {promise, std::move(routine), handle};
    }
};

inline Task<void> AwaitRoutine(Routine routine) {
    co_await std::move(routine);
}

} // namespace detail

namespace Rx {

/// A cold stream of the routine that `factory` makes at each subscription: started at once, one `Signal` and
/// completion when it ends, or its error. Disposing the subscription stops it.
template <typename F>
Observable<Signal> FromRoutine(F factory) {
    return FromTask([factory] { return detail::AwaitRoutine(factory()); });
}

} // namespace Rx

} // namespace zorvan

#pragma once

#include "core/CompositeDisposable.h"
#include "core/TaskPromise.h"

namespace zorvan {

namespace detail {
template <typename U>
class TaskAwaiter;
} // namespace detail

/// An asynchronous operation written as a C++20 coroutine. It starts when called and runs until its first wait; it
/// may `co_await` a stream (its first value), another `Task`, or a `Routine`. It resumes inside whatever ends the wait
/// (a timer's frame, a subject's notification), never through a queue. An exception leaves through the awaiting
/// coroutine, or is logged when nobody awaits.
///
/// The `Task` object owns the coroutine: destroying it cancels the coroutine, which then never runs further. Keep it,
/// `co_await` it, bind it to an owner with `AddTo`, or let it run alone with `Forget`. Coroutines take their
/// parameters by value, since the caller's arguments may be gone when they resume.
template <typename T = void>
class [[nodiscard]] Task {
public:
    class promise_type : public detail::ResultPromise<T> {
    public:
        Task get_return_object() {
            auto handle = std::coroutine_handle<promise_type>::from_promise(*this);
            this->self = handle;
            return Task(handle);
        }
        detail::StartAwaiter initial_suspend() noexcept { return {this, false}; }
        detail::FinalAwaiter final_suspend() noexcept { return {}; }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool IsDone() const { return handle && handle.promise().finished; }
    /// The result of a finished task; rethrows its error. Throws `InvalidOperationError` while it runs.
    T Result() {
        if (!IsDone())
            throw InvalidOperationError("The task has not finished.");
        return handle.promise().TakeResult();
    }

    /// Lets the task run on by itself; an error that ends it is logged. Returns the handle that cancels it.
    Disposable Detach() && {
        if (!handle)
            return {};
        return std::exchange(handle, {}).promise().Detach();
    }
    /// Lets the task run on by itself, for good.
    void Forget() && { std::move(*this).Detach(); }
    /// Lets the task run on until `owner` is cleared or ends, which cancels it. Returns the cancelling handle.
    Disposable AddTo(CompositeDisposable& owner) && {
        Disposable cancel = std::move(*this).Detach();
        owner.Add(cancel);
        return cancel;
    }

private:
    template <typename U>
    friend class detail::TaskAwaiter;

    explicit Task(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    promise_type& Promise() { return handle.promise(); }
    void Reset() {
        if (handle)
            std::exchange(handle, {}).promise().Release();
    }

    std::coroutine_handle<promise_type> handle;
};

namespace detail {

/// Awaiting a task: its result, or its error rethrown. The awaited task is owned by the awaiter while it waits, so
/// cancelling the awaiting coroutine cancels it too.
template <typename U>
class TaskAwaiter : AwaitBase {
public:
    TaskAwaiter(PromiseBase& promise, Task<U>&& task) : AwaitBase{&promise}, owned(std::move(task)), task(&owned) {}
    TaskAwaiter(PromiseBase& promise, Task<U>& task) : AwaitBase{&promise}, task(&task) {}
    TaskAwaiter(const TaskAwaiter&) = delete;
    TaskAwaiter& operator=(const TaskAwaiter&) = delete;
    ~TaskAwaiter() {
        // An awaiting coroutine destroyed before the task ended must not be resumed by it.
        if (waiting && task->handle && !task->IsDone())
            task->Promise().continuation = {};
    }

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> awaiting) {
        if (!task->handle)
            throw InvalidOperationError("Awaited an empty task.");
        if (task->IsDone())
            return Continue();
        task->Promise().continuation = awaiting;
        waiting = true;
        return Suspend();
    }
    U await_resume() {
        Resumed();
        return task->Result();
    }

private:
    Task<U> owned;
    Task<U>* task;
    bool waiting = false;
};

template <typename U>
struct Awaits<Task<U>> {
    static TaskAwaiter<U> Make(PromiseBase& promise, Task<U>&& task) { return {promise, std::move(task)}; }
    static TaskAwaiter<U> Make(PromiseBase& promise, Task<U>& task) { return {promise, task}; }
};

template <typename T>
Task<void> PipeTask(Task<T> task, SubscriberPtr<std::conditional_t<std::is_void_v<T>, Signal, T>> down) {
    std::exception_ptr failure;
    if constexpr (std::is_void_v<T>) {
        try {
            co_await std::move(task);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            down->OnError(failure);
            co_return;
        }
        down->OnNext(Signal{});
    } else {
        std::optional<T> value;
        try {
            value.emplace(co_await std::move(task));
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            down->OnError(failure);
            co_return;
        }
        down->OnNext(*value);
    }
    down->OnCompleted();
}

} // namespace detail

namespace Rx {

/// A cold stream of the task that `factory` starts at each subscription: its result (a `Signal` for `Task<void>`)
/// and completion, or its error. Disposing the subscription cancels the task.
template <typename F>
auto FromTask(F factory) {
    using T = decltype(std::declval<std::invoke_result_t<F>>().Result());
    using V = std::conditional_t<std::is_void_v<T>, Signal, T>;
    return Observable<V>([factory](const SubscriberPtr<V>& down) {
        Task<T> task;
        try {
            task = factory();
        } catch (...) {
            down->OnError(std::current_exception());
            return;
        }
        down->Add(detail::PipeTask<T>(std::move(task), down).Detach());
    });
}

} // namespace Rx

} // namespace zorvan

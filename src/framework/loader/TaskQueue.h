#pragma once

#include "core/Routine.h"
#include "core/Rx.h"
#include "core/Signal.h"
#include "framework/loader/Progress.h"

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zorvan::J {

/// Makes one task: given its progress sink (possibly null), the stream whose subscription runs it and whose
/// completion ends it.
using TaskFunc = std::function<Observable<Signal>(const ProgressPtr&)>;

struct TaskWeightPair {
    TaskFunc Task;
    /// The task's share of the queue's progress; none counts as 1.
    std::optional<float> Weight;

    float GetWeightOrDefault() const { return Weight ? *Weight : 1.0f; }
};

/// Weighted asynchronous work run as one stream, a bounded number at a time, with one combined progress. Copies
/// share their tasks: a queue added to another is read again each time that one runs, and running a queue does not
/// empty it. Main thread.
class TaskQueue {
public:
    TaskQueue() : groups(std::make_shared<std::deque<Group>>()) {}

    void Add(TaskFunc task, std::optional<float> weight = std::nullopt);
    void Add(TaskWeightPair pair);
    /// A stream run for its completion, which reports 1 to the task's sink. An absent stream adds nothing.
    template <typename T>
    void AddObservable(const Observable<T>& observable, std::optional<float> weight = std::nullopt);
    /// A routine made by `factory(args..., progress)` and stepped once per rendered frame; when it ends the task
    /// reports 1. An empty factory adds nothing.
    template <typename F, typename... Args>
    void AddRoutine(std::optional<float> weight, F factory, Args... args);
    /// Every task of `other` as it is when this queue runs, each weight (1 when none) times `weight` when given.
    void AddTaskQueue(const TaskQueue& other, std::optional<float> weight = std::nullopt);

    /// The pairs of every group in order, read anew on each call.
    std::vector<TaskWeightPair> All() const;
    /// Groups: a queue added whole counts as one.
    int Count() const { return static_cast<int>(groups->size()); }
    void Clear() { groups->clear(); }

    /// At each subscription: invokes every task function in order (with its weighted share of `progress`), runs at
    /// most `maxConcurrent` of them at a time, and when all have completed reports 1, delivers one item and
    /// completes. Without `catchIgnore` the first failure ends the whole run; with it, each failure goes to the hook
    /// and its task counts as done.
    Observable<Signal> ToObservable(ProgressPtr progress, std::function<void(std::exception_ptr)> catchIgnore,
                                    int maxConcurrent) const;

private:
    using Group = std::function<std::vector<TaskWeightPair>()>;
    std::shared_ptr<std::deque<Group>> groups;
};

template <typename T>
void TaskQueue::AddObservable(const Observable<T>& observable, std::optional<float> weight) {
    if (!observable) {
        return;
    }
    Observable<Signal> signals;
    if constexpr (std::is_same_v<T, Signal>) {
        signals = observable;
    } else {
        signals = Observable<Signal>([observable](const SubscriberPtr<Signal>& down) {
            down->Add(observable.Subscribe([](const T&) {}, [down](std::exception_ptr e) { down->OnError(e); },
                                           [down] { down->OnCompleted(); }));
        });
    }
    Add(
        [signals](const ProgressPtr& progress) {
            return signals.DoOnCompleted([progress] {
                if (progress) {
                    progress->Report(1);
                }
            });
        },
        weight);
}

template <typename F, typename... Args>
void TaskQueue::AddRoutine(std::optional<float> weight, F factory, Args... args) {
    if constexpr (std::is_constructible_v<bool, F>) {
        if (!factory) {
            return;
        }
    }
    Add(
        [factory, stored = std::make_tuple(args...)](const ProgressPtr& progress) {
            return Rx::FromRoutine([factory, stored, progress] {
                       return std::apply([&](const auto&... values) { return factory(values..., progress); }, stored);
                   })
                .DoOnCompleted([progress] {
                    if (progress) {
                        progress->Report(1);
                    }
                });
        },
        weight);
}

} // namespace zorvan::J

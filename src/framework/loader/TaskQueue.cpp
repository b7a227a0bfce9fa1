/*
 * Collects weighted tasks as groups, functions that return task pairs when called, and runs them
 * as one merged stream. Add stores a group of one, and AddTaskQueue stores a group that reads
 * another queue. Nothing is expanded until All calls the groups in order, which ToObservable does
 * at each subscription before it shares out the progress and starts the merge.
 */
#include "framework/loader/TaskQueue.h"

#include "framework/loader/DividableProgress.h"
#include "framework/loader/ProgressExtensions.h"

namespace zorvan::J {

void TaskQueue::Add(TaskFunc task, std::optional<float> weight) {
    Add(TaskWeightPair{std::move(task), weight});
}

void TaskQueue::Add(TaskWeightPair pair) {
    // The group returns a fresh copy of the pair on each call, so the same queue can be run again.
    groups->push_back([pair] { return std::vector<TaskWeightPair>{pair}; });
}

void TaskQueue::AddTaskQueue(const TaskQueue& other, std::optional<float> weight) {
    // The captured copy shares its group list with the original, so tasks added to that queue
    // later are still seen here. A queue must not be added to itself, directly or through another,
    // or All would recurse without end.
    groups->push_back([other, weight] {
        std::vector<TaskWeightPair> pairs = other.All();
        if (weight) {
            for (TaskWeightPair& pair : pairs) {
                // Weights of 2 and none, scaled by 0.5, become 1 and 0.5. Only the copies change;
                // the other queue keeps its own weights.
                pair.Weight = pair.GetWeightOrDefault() * *weight;
            }
        }
        return pairs;
    });
}

std::vector<TaskWeightPair> TaskQueue::All() const {
    std::vector<TaskWeightPair> all;
    for (const Group& group : *groups) {
        for (TaskWeightPair& pair : group()) {
            all.push_back(std::move(pair));
        }
    }
    return all;
}

Observable<Signal> TaskQueue::ToObservable(ProgressPtr progress, std::function<void(std::exception_ptr)> catchIgnore,
                                           int maxConcurrent) const {
    // Copying the queue keeps the shared group list alive even if the original is destroyed before
    // anyone subscribes.
    return Observable<Signal>([self = *this, progress, catchIgnore, maxConcurrent](const SubscriberPtr<Signal>& down) {
        std::shared_ptr<DividableProgress> dividable = ExtensionMethods::ToDividableProgress(progress);
        // The list is fixed here, so a task added during the run waits for the next one.
        std::vector<TaskWeightPair> pairs = self.All();
        float total = 0;
        for (const TaskWeightPair& pair : pairs) {
            total += pair.GetWeightOrDefault();
        }
        std::vector<Observable<Signal>> tasks;
        try {
            for (const TaskWeightPair& pair : pairs) {
                // Weights of 1 and 3 total 4, giving shares of 0.25 and 0.75. Without a sink each
                // task gets null.
                ProgressPtr share =
                    dividable ? ProgressPtr(dividable->Divide(pair.GetWeightOrDefault() / total)) : ProgressPtr();
                Observable<Signal> task = pair.Task(share);
                if (catchIgnore) {
                    // The failed stream is replaced by an empty one, which completes normally and
                    // lets the merge carry on with the other tasks.
                    task = task.Catch([catchIgnore](std::exception_ptr error) {
                        catchIgnore(error);
                        return Rx::Empty<Signal>();
                    });
                }
                tasks.push_back(std::move(task));
            }
        } catch (...) {
            // An exception thrown while a task function is building its stream reaches the
            // subscriber as an error, and the merge is never started.
            down->OnError(std::current_exception());
            return;
        }
        down->Add(Rx::Merge(std::move(tasks), maxConcurrent)
                      .Subscribe([](const Signal&) {}, [down](std::exception_ptr error) { down->OnError(error); },
                                 [down, dividable] {
                                     // Tasks need not report their full share, so the total is
                                     // brought to 1 here, before the subscriber hears of the end.
                                     if (dividable) {
                                         dividable->Report(1);
                                     }
                                     down->OnNext(Signal{});
                                     down->OnCompleted();
                                 }));
    });
}

} // namespace zorvan::J

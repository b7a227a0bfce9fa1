/*
 * Drives task queues with tasks the tests finish by hand, and checks the start order, the limit on
 * running tasks, the weighted progress and what a failure does. A queue is turned into a stream,
 * the stream is subscribed to, and the tests then push signals into the tasks and read what
 * reached the progress sink. Those signals travel at once, so results are checked straight after
 * each push; the routine test is the one that advances world frames. The last two tests exercise
 * the divided and estimated progress objects directly, without a queue.
 */
#include "framework/loader/TaskQueue.h"

#include "core/Subject.h"
#include "framework/WorldFixture.h"
#include "framework/loader/DividableProgress.h"
#include "framework/loader/ProgressExtensions.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace J;

/// A task the test finishes by hand, recording when it was made and when it started.
struct Manual {
    std::shared_ptr<Subject<Signal>> done = std::make_shared<Subject<Signal>>();
    ProgressPtr progress;
    bool invoked = false;
    bool subscribed = false;
    bool disposed = false;

    // Splits a task's life in two: calling the function sets invoked and keeps the progress share,
    // while subscribing to the returned stream sets subscribed. Both lambdas capture this, so a
    // Manual must stay at one address for as long as the queue may use it; the tests size their
    // vectors up front for that reason.
    TaskFunc Func() {
        return [this](const ProgressPtr& share) {
            invoked = true;
            progress = share;
            return Observable<Signal>([this](const SubscriberPtr<Signal>& down) {
                subscribed = true;
                // Added to the subscriber, so a cancelled run leaves a trace that the test can
                // read.
                down->Add(Disposable([this] { disposed = true; }));
                down->Add(done->Subscribe([](const Signal&) {}, [down](std::exception_ptr e) { down->OnError(e); },
                                          [down] { down->OnCompleted(); }));
            });
        };
    }
};

struct Recorder {
    std::vector<float> values;
    ProgressPtr sink = ProgressCallback::Make([this](float v) { values.push_back(v); });
    // With nothing recorded it gives -1, which no real progress between 0 and 1 can be mistaken
    // for.
    float Last() const { return values.empty() ? -1 : values.back(); }
};

TEST(TaskQueue, EmptyQueueCompletesAtOnceWithFullProgress) {
    Recorder recorder;
    int items = 0;
    bool completed = false;
    // Nothing here advances a frame, so the single item and the completion must both arrive inside
    // Subscribe.
    TaskQueue().ToObservable(recorder.sink, {}, 8).Subscribe([&] { ++items; }, {}, [&] { completed = true; });
    EXPECT_EQ(items, 1);
    EXPECT_TRUE(completed);
    EXPECT_EQ(recorder.values, (std::vector<float>{0.0f, 1.0f})) << "the first 0, then 1";
}

TEST(TaskQueue, SharesFollowWeightsAndNestedQueues) {
    std::vector<Manual> tasks(3);
    TaskQueue queue;
    // Without a weight a task counts as 1, so the weights are 1, 2 and 1, a total of 4. Half of
    // the first task is 0.5 * 1/4 = 0.125, and the whole second task adds 2/4 to make 0.625.
    queue.Add(tasks[0].Func());
    queue.Add(tasks[1].Func(), 2.0f);
    queue.Add(tasks[2].Func(), 1.0f);
    Recorder recorder;
    Disposable run = queue.ToObservable(recorder.sink, {}, 8).Subscribe();
    tasks[0].progress->Report(0.5f);
    EXPECT_FLOAT_EQ(recorder.Last(), 0.125f);
    tasks[1].progress->Report(1.0f);
    EXPECT_FLOAT_EQ(recorder.Last(), 0.625f);
    // The first task stopped at 0.5 and the third reported nothing, so reaching 1 shows that
    // completion fills up a task's share.
    for (Manual& task : tasks) {
        task.done->OnCompleted();
    }
    EXPECT_FLOAT_EQ(recorder.Last(), 1.0f);

    TaskQueue inner;
    inner.Add(TaskFunc([](const ProgressPtr&) { return Rx::Empty<Signal>(); }), 3.0f);
    inner.Add(TaskFunc([](const ProgressPtr&) { return Rx::Empty<Signal>(); }));
    TaskQueue outer;
    // The outer weight multiplies the inner ones: 3 and 1 become 6 and 2 here, and stay 3 and 1
    // for the second, unweighted addition. Count sees two entries, while All walks down to the
    // four tasks.
    outer.AddTaskQueue(inner, 2.0f);
    outer.AddTaskQueue(inner);
    EXPECT_EQ(outer.Count(), 2);
    std::vector<float> weights;
    for (const TaskWeightPair& pair : outer.All()) {
        weights.push_back(pair.GetWeightOrDefault());
    }
    EXPECT_EQ(weights, (std::vector<float>{6, 2, 3, 1}));
    inner.Add(TaskFunc([](const ProgressPtr&) { return Rx::Empty<Signal>(); }));
    EXPECT_EQ(outer.All().size(), 6u) << "a nested queue is read again, not copied";
}

TEST(TaskQueue, AtMostEightRunAndEveryFunctionIsMadeFirst) {
    std::vector<Manual> tasks(20);
    TaskQueue queue;
    for (Manual& task : tasks) {
        queue.Add(task.Func());
    }
    bool completed = false;
    Disposable run = queue.ToObservable(nullptr, {}, 8).Subscribe([] {}, {}, [&] { completed = true; });
    // Takes a pointer to one of the flags, so the same counter serves both invoked and subscribed.
    // The flags are not cleared, which makes the counts totals so far, not the number running now.
    auto count = [&](bool Manual::*flag) {
        return std::count_if(tasks.begin(), tasks.end(), [&](const Manual& m) { return m.*flag; });
    };
    EXPECT_EQ(count(&Manual::invoked), 20);
    EXPECT_EQ(count(&Manual::subscribed), 8);
    EXPECT_FALSE(tasks[8].subscribed);
    // Ending one of the first eight frees a place, and the next task in queue order takes it at
    // once.
    tasks[3].done->OnCompleted();
    EXPECT_TRUE(tasks[8].subscribed);
    EXPECT_EQ(count(&Manual::subscribed), 9);
    // Each completion lets a later task in before the loop reaches that task. Task 3 is completed
    // a second time here, which must not upset the run.
    for (Manual& task : tasks) {
        task.done->OnCompleted();
    }
    EXPECT_TRUE(completed);
}

TEST(TaskQueue, FailuresEndTheRunOrGoToTheHook) {
    std::vector<Manual> tasks(3);
    TaskQueue queue;
    for (Manual& task : tasks) {
        queue.Add(task.Func());
    }
    Recorder recorder;
    std::exception_ptr failure;
    // With a limit of 2 and no error hook, tasks 0 and 1 run and task 2 waits when the failure
    // comes.
    Disposable run =
        queue.ToObservable(recorder.sink, {}, 2).Subscribe([] {}, [&](std::exception_ptr e) { failure = e; });
    tasks[0].done->OnError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(failure);
    EXPECT_TRUE(tasks[1].disposed) << "the running ones are cancelled";
    EXPECT_FALSE(tasks[2].subscribed) << "the waiting ones never start";
    EXPECT_NE(recorder.Last(), 1.0f);

    std::vector<Manual> again(2);
    TaskQueue hooked;
    for (Manual& task : again) {
        hooked.Add(task.Func());
    }
    int seen = 0;
    bool completed = false;
    // With a hook the error is handed over and the failed task counts as ended, so the run still
    // completes once the other task does.
    Disposable second = hooked
                            .ToObservable(
                                nullptr, [&](std::exception_ptr) { ++seen; }, 8)
                            .Subscribe([] {}, {}, [&] { completed = true; });
    again[0].done->OnError(std::make_exception_ptr(std::runtime_error("lost")));
    again[1].done->OnCompleted();
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(completed);

    TaskQueue throwing;
    // This function throws before there is any stream to subscribe to; the exception must come out
    // through the error handler and not escape from the statement.
    throwing.Add(TaskFunc([](const ProgressPtr&) -> Observable<Signal> { throw std::runtime_error("no task"); }));
    std::exception_ptr thrown;
    throwing.ToObservable(nullptr, {}, 8).Subscribe([] {}, [&](std::exception_ptr e) { thrown = e; });
    EXPECT_TRUE(thrown);
}

struct RoutineQueue : testing::WorldFixture {};

// The parameters are taken by value because the coroutine resumes in later frames, when references
// to the caller's arguments might be gone. The queue supplies the progress argument itself, after
// the ones given to AddRoutine.
Routine Steps(int count, std::shared_ptr<int> ran, ProgressPtr progress) {
    for (int i = 0; i < count; ++i) {
        ++*ran;
        co_await Rx::NextFrame();
    }
}

TEST_F(RoutineQueue, RoutinesAndObservablesReportOneWhenTheyEnd) {
    auto ran = std::make_shared<int>(0);
    Subject<int> values;
    TaskQueue queue;
    queue.AddRoutine(std::nullopt, &Steps, 3, ran);
    queue.AddObservable(values.AsObservable());
    queue.AddObservable(Observable<int>());
    EXPECT_EQ(queue.Count(), 2) << "an absent stream adds nothing";
    Recorder recorder;
    bool completed = false;
    Disposable run = queue.ToObservable(recorder.sink, {}, 8).Subscribe([] {}, {}, [&] { completed = true; });
    Frames(5);
    EXPECT_EQ(*ran, 3);
    // Steps reports no progress of its own, so the 0.5 comes from the routine ending: one of two
    // equal weights.
    EXPECT_FLOAT_EQ(recorder.Last(), 0.5f);
    values.OnNext(1);
    values.OnCompleted();
    EXPECT_TRUE(completed);
}

TEST(DividableProgress, ChildrenAndRest) {
    auto root = DividableProgress::Make();
    root->Report(0.6f);
    // The rest after 0.6 is 0.4, so a full child brings the root to 1.
    auto rest = root->DivideRest(1);
    rest->Report(1);
    EXPECT_FLOAT_EQ(root->Value(), 1.0f);

    auto tree = DividableProgress::Make();
    auto half = tree->Divide(0.5f);
    auto quarter = half->Divide(0.5f);
    // Half of a half: a full report here is worth 0.5 * 0.5 = 0.25 of the tree.
    quarter->Report(1);
    EXPECT_FLOAT_EQ(tree->Value(), 0.25f);
    tree->Dispose();
    quarter->Report(0);
    EXPECT_FLOAT_EQ(tree->Value(), 0.25f) << "cut off";
}

TEST(ProgressExtensions, PlainSinksAndEstimates) {
    Recorder recorder;
    // Wrapping a plain sink reports a first 0 to it. A progress that can already be divided comes
    // back as the same object, and null stays null.
    auto made = ExtensionMethods::ToDividableProgress(recorder.sink);
    EXPECT_EQ(recorder.values, std::vector<float>{0.0f});
    EXPECT_EQ(ExtensionMethods::ToDividableProgress(made), made);
    EXPECT_EQ(ExtensionMethods::ToDividableProgress(nullptr), nullptr);

    Subject<int> ticks;
    Subject<int> work;
    Recorder estimate;
    // The estimate climbs to 0.8 over 100 ticks, and the jump to 1 is left to the work's own
    // completion.
    Disposable run =
        ExtensionMethods::FakeProgress(work.AsObservable(), estimate.sink, ticks.AsObservable(), 100, 0.8).Subscribe();
    for (int i = 0; i < 100; ++i) {
        ticks.OnNext(i);
    }
    EXPECT_NEAR(estimate.Last(), 0.8f, 1e-4);
    work.OnCompleted();
    EXPECT_EQ(estimate.Last(), 1.0f);
    ticks.OnNext(0);
    EXPECT_EQ(estimate.Last(), 1.0f) << "the reporter is let go at the end";

    Recorder onNext;
    Subject<int> items;
    // Here the source's own items drive the estimate: two expected items bring it to 0.75.
    Disposable counted = ExtensionMethods::FakeProgressOnNext(items.AsObservable(), onNext.sink, 2, 0.75).Subscribe();
    items.OnNext(1);
    items.OnNext(2);
    EXPECT_NEAR(onNext.Last(), 0.75f, 1e-5);

    Recorder completion;
    Subject<int> failing;
    Disposable reported = Internal::ExtensionMethods::ReportOnCompleted(failing.AsObservable(), completion.sink)
                              .Subscribe([](int) {}, [](auto) {});
    failing.OnError(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_TRUE(completion.values.empty()) << "nothing for an error";
}

} // namespace
} // namespace zorvan

/*
 * Checks when awaiting coroutines resume, how their errors and results travel, and how they are
 * cancelled. Tasks start running when called and stop at their first real wait; a subject or the
 * manual clock then resumes them. Log lines written by a destructor show the moment at which a
 * coroutine's locals are released, so the order of the log proves the order of both resumption and
 * clean-up.
 */
#include "core/Task.h"

#include "core/Routine.h"
#include "core/RxFixture.h"
#include "core/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

namespace {

using Log_ = std::vector<std::string>;

/// Records its destruction, to see that a cancelled coroutine's locals are released.
struct Probe {
    // Not owned. The destructor still writes here, so the log must outlive the coroutine that
    // holds the probe; the tests declare it before the task.
    Log_* log;
    std::string name;
    ~Probe() { log->push_back(name + " released"); }
};

// Takes the stream by value, so the coroutine holds its own handle across the wait.
Task<int> FirstOf(Observable<int> source, Log_* log) {
    Probe probe{log, "inner"};
    int value = co_await source;
    log->push_back("inner got " + std::to_string(value));
    co_return value;
}

Task<> Outer(Observable<int> source, Log_* log) {
    Probe probe{log, "outer"};
    int value = co_await FirstOf(source, log);
    log->push_back("outer got " + std::to_string(value));
}

} // namespace

class TaskTest : public RxTest {};

TEST_F(TaskTest, ResumesInsideTheNotificationThatBringsTheValue) {
    Subject<int> subject;
    Log_ log;
    Task<> task = Outer(subject, &log);
    EXPECT_FALSE(task.IsDone());
    subject.OnNext(4);
    log.push_back("emission returned");
    // The whole chain runs inside `OnNext(4)`: the inner task returns and releases its probe, the
    // outer one continues and ends, and then the emission returns.
    EXPECT_EQ(log, (Log_{"inner got 4", "inner released", "outer got 4", "outer released", "emission returned"}));
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(TaskTest, AStreamThatEndsEmptyRaisesADistinctInvalidOperation) {
    Subject<int> call;
    Log_ log;
    Task<int> task = FirstOf(call, &log);
    call.OnCompleted();
    ASSERT_TRUE(task.IsDone());
    EXPECT_THROW(task.Result(), EmptyStreamError);
    // This stream is already over when awaited. The call itself does not throw; the error stays in
    // the task until `Result()` is called.
    Task<int> again = FirstOf(Rx::Empty<int>(), &log);
    EXPECT_THROW(again.Result(), InvalidOperationError);
}

TEST_F(TaskTest, ErrorsTravelToTheAwaiter) {
    auto failing = []() -> Task<int> {
        co_await Rx::NextFrame();
        throw std::runtime_error("load failed");
    };
    // `make` is passed by value, which keeps the closure alive in the caller's frame while the
    // task it made is waiting.
    auto caller = [](auto make, std::string* seen) -> Task<> {
        try {
            co_await make();
        } catch (const std::runtime_error& error) {
            *seen = error.what();
        }
    };
    std::string seen;
    Task<> task = caller(failing, &seen);
    Frame();
    EXPECT_EQ(seen, "load failed");
    EXPECT_TRUE(task.IsDone());
}

TEST_F(TaskTest, TimersAndFramesResumeInTheFrameTheyAreDue) {
    Log_ log;
    auto road = [](Log_* log, ManualScheduler* clock) -> Task<> {
        co_await Rx::Timer(0us); // no wait at all
        log->push_back("start " + std::to_string(clock->Frame()));
        co_await Rx::Timer(100ms);
        log->push_back("timer " + std::to_string(clock->Frame()));
        co_await Rx::NextFrame();
        log->push_back("next " + std::to_string(clock->Frame()));
    };
    // No handle is kept, so the log and the clock passed by pointer must live until the last step
    // has run.
    road(&log, &clock).Forget();
    EXPECT_EQ(log, Log_{"start 0"});
    // Three frames add up to 99,999 us, one short of the timer, so it fires in frame 4 and the
    // following wait ends in frame 5.
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(log, (Log_{"start 0", "timer 4", "next 5"})); // 100 ms is reached in frame 4 at 30 fps
}

TEST_F(TaskTest, AnOwnerEndsItsTaskWithoutRunningItFurther) {
    Subject<int> subject;
    Log_ log;
    CompositeDisposable owner;
    Outer(subject, &log).AddTo(owner);
    owner.Dispose();
    // The outer frame is suspended in its await, so the inner task held there goes first and the
    // outer probe after it. No "got" line appears, as neither body ran on.
    EXPECT_EQ(log, (Log_{"inner released", "outer released"}));
    EXPECT_FALSE(subject.HasObservers());
    subject.OnNext(1);
    EXPECT_EQ(log.size(), 2u);
    { Task<> dropped = Outer(subject, &log); }
    // Leaving the scope cancels the dropped task too, which adds its two release lines to the
    // first two.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TaskTest, AnOwnerDestroyedFromInsideItsOwnTaskEndsItAtTheNextWait) {
    Log_ log;
    auto owner = std::make_unique<CompositeDisposable>();
    // Receives the address of the owner's pointer so that the coroutine can destroy its own owner.
    auto screen = [](std::unique_ptr<CompositeDisposable>* owner, Log_* log) -> Task<> {
        Probe probe{log, "screen"};
        co_await Rx::NextFrame();
        log->push_back("closing");
        owner->reset(); // the task's owner is destroyed while the task runs
        log->push_back("still in the same step");
        co_await Rx::NextFrame();
        log->push_back("never");
    };
    screen(&owner, &log).AddTo(*owner);
    Frame();
    Frame();
    // The probe is released after "still in the same step": a running coroutine cannot be torn
    // down under its own feet, so cancellation takes effect at its next wait.
    EXPECT_EQ(log, (Log_{"closing", "still in the same step", "screen released"}));
    // The second `NextFrame` must leave no work behind on the clock.
    EXPECT_EQ(clock.Pending(), 0);
}

TEST_F(TaskTest, AnOwnerDestroyedByAnEarlierObserverOfTheSameEmissionIsNeverResumed) {
    Subject<int> clicked;
    Log_ log;
    auto owner = std::make_unique<CompositeDisposable>();
    // Subscribed before the task, this observer is called first and destroys the owner. The value
    // 1 is already on its way, yet the waiting task must not see it.
    clicked.Subscribe([&](int) { owner.reset(); });
    Outer(clicked, &log).AddTo(*owner);
    clicked.OnNext(1);
    EXPECT_EQ(log, (Log_{"inner released", "outer released"}));
}

TEST_F(TaskTest, DetachedTasksLogTheirErrorsButEndEmptyQuietly) {
    auto fails = []() -> Task<> {
        co_await Rx::NextFrame();
        throw std::runtime_error("unexpected");
    };
    auto ignored = []() -> Task<> { co_await Rx::Empty<int>(); };
    fails().Forget();
    ignored().Forget();
    Frame();
    // The thrown error counts once; the task whose stream ended empty adds nothing.
    expectedErrors = 1;
}

TEST_F(TaskTest, AwaitingAKeptTaskAndAFinishedOne) {
    auto value = [](int v) -> Task<int> { co_return v; };
    // The kept task is awaited through a pointer and stays with the test, while `value(2)` has
    // already finished when it is awaited. The sum is 40 + 2.
    auto sum = [](Task<int>* pending, auto value) -> Task<int> {
        int a = co_await *pending;
        int b = co_await value(2);
        co_return a + b;
    };
    Subject<int> source;
    Log_ log;
    Task<int> pending = FirstOf(source, &log);
    Task<int> total = sum(&pending, value);
    source.OnNext(40);
    EXPECT_EQ(total.Result(), 42);
    // A default-constructed task has no coroutine behind it, and asking for its result throws.
    EXPECT_THROW(Task<int>().Result(), InvalidOperationError);
}

TEST_F(TaskTest, FromTaskIsColdAndDisposingItCancels) {
    Subject<int> source;
    Log_ log;
    int started = 0;
    // The factory runs once per subscription, so two observers start two separate tasks on the
    // same source.
    auto stream = Rx::FromTask([&] {
        ++started;
        return FirstOf(source, &log);
    });
    std::vector<int> values;
    Disposable first = stream.Subscribe([&](int v) { values.push_back(v); });
    Disposable second = stream.Subscribe([&](int v) { values.push_back(v * 10); });
    EXPECT_EQ(started, 2);
    // Cancels the second task alone; otherwise the value 3 would also add 30.
    second.Dispose();
    source.OnNext(3);
    EXPECT_EQ(values, std::vector<int>{3});
    // The first handle was not disposed by hand: it reports so because its task has ended.
    EXPECT_TRUE(first.IsDisposed());
}

} // namespace zorvan

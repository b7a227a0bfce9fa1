/*
 * Drives the time-based streams with a manual clock and checks the exact frame and order of what
 * they emit. A test subscribes first, then advances the clock by chosen steps; between two calls
 * of `Frame()` no time passes. Timers come first, then the operators that thin out, gather or
 * shift a subject's values, and last the conditions polled each frame. Several tests also check
 * that the clock has no pending work left.
 */
#include "core/Rx.h"
#include "core/RxFixture.h"
#include "core/Subject.h"

#include <string>
#include <vector>

namespace zorvan {

class TimerTest : public RxTest {
protected:
    /// The frame numbers at which `source` emitted, over `frames` frames of `step`.
    template <typename T>
    std::vector<int64_t> FramesOf(const Observable<T>& source, int frames, Scheduler::Duration step = 33333us) {
        std::vector<int64_t> fired;
        // The handle is dropped without ending the subscription, and the callback refers to a
        // local, so `source` has to finish within the given frames.
        source.Subscribe([&](const T&) { fired.push_back(clock.Frame()); });
        for (int i = 0; i < frames; ++i)
            Frame(step);
        return fired;
    }
};

TEST_F(TimerTest, ANonPositiveDelayEmitsAndCompletesInsideTheSubscription) {
    for (auto delay : {0us, -5us}) {
        Disposable handle;
        std::vector<std::string> log;
        handle = Rx::Timer(delay).Subscribe(
            [&](int64_t v) { log.push_back(handle.IsEmpty() ? "no handle yet " + std::to_string(v) : "late"); },
            nullptr, [&] { log.push_back("done"); });
        EXPECT_EQ(log, (std::vector<std::string>{"no handle yet 0", "done"}));
        EXPECT_TRUE(handle.IsDisposed());
        EXPECT_EQ(clock.Pending(), 0);
    }
}

TEST_F(TimerTest, ATimerFiresInTheFirstFrameWhoseTimeHasReachedIt) {
    struct Case {
        Scheduler::Duration delay;
        Scheduler::Duration step;
        // The first frame whose number times `step` reaches `delay`: 33334 us at 33333 us a frame
        // needs frame 2, and 600 ms at 20 ms a frame needs frame 30.
        int64_t frame;
    };
    const Case cases[] = {
        {1us, 33333us, 1},   {33333us, 33333us, 1}, {33334us, 33333us, 2},
        {100ms, 33333us, 4}, {600ms, 20ms, 30},     {5s, 1s, 5},
    };
    for (const auto& c : cases) {
        // A clock of its own lets each case count from frame 0.
        ManualScheduler own;
        std::vector<int64_t> fired;
        Rx::Timer(c.delay, own).Subscribe([&](int64_t) { fired.push_back(own.Frame()); });
        // Forty frames go past the largest expected one, 30, so a timer that fired twice would
        // show.
        for (int i = 0; i < 40; ++i)
            own.Advance(c.step);
        EXPECT_EQ(fired, std::vector<int64_t>{c.frame}) << c.delay.count() << "us at " << c.step.count() << "us";
    }
}

TEST_F(TimerTest, TimersDueInOneFrameFireInStartOrderAndRepeatsKeepTheirPlace) {
    std::vector<std::string> log;
    Rx::Interval(100ms).Take(3).Subscribe([&](int64_t v) { log.push_back("a" + std::to_string(v)); });
    Rx::Timer(200ms).Subscribe([&](int64_t) { log.push_back("b"); });
    Rx::Timer(50ms, 100ms).Take(3).Subscribe([&](int64_t v) { log.push_back("c" + std::to_string(v)); });
    // The third stream is due at 50, 150 and 250 ms but is seen in the frames at 100, 200 and 300
    // ms. It was started last, so it comes last in each of them, even though its 50 ms lie before
    // the 100 ms of the first.
    for (int i = 0; i < 4; ++i)
        Frame(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "c0", "a1", "b", "c1", "a2", "c2"}));
}

TEST_F(TimerTest, WorkStartedDuringAFrameWaitsForTheNextEvenWhenDue) {
    std::vector<int64_t> fired;
    // Fires in frame 1. Both waits started inside it are held over to frame 2, so a callback that
    // keeps starting short timers cannot trap the clock in one frame.
    Rx::Timer(10ms).Subscribe([&](int64_t) {
        Rx::Timer(1us).Subscribe([&](int64_t) { fired.push_back(clock.Frame()); });
        Rx::NextFrame().Subscribe([&](int64_t) { fired.push_back(clock.Frame()); });
    });
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(fired, (std::vector<int64_t>{2, 2}));
}

TEST_F(TimerTest, PeriodsDecideBetweenOneShotAndRepeating) {
    std::vector<std::string> log;
    auto record = [&](const char* name) {
        // `name` is captured by value because the parameter is gone once `record` has returned.
        return [&log, name](int64_t v) { log.push_back(name + std::to_string(v)); };
    };
    // A period of zero or less means a single value followed by completion, not a repeat without
    // pause.
    Rx::Timer(100ms, 0us).Subscribe(record("once"), nullptr, [&] { log.push_back("once done"); });
    Rx::Timer(100ms, -1s).Subscribe(record("negative"), nullptr, [&] { log.push_back("negative done"); });
    // With no delay the first value comes inside `Subscribe`, and the next one a full period
    // later, at 100 ms.
    Rx::Timer(0us, 100ms).Take(2).Subscribe(record("zero"));
    EXPECT_EQ(log, std::vector<std::string>{"zero0"});
    Frame(100ms);
    Frame(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"zero0", "once0", "once done", "negative0", "negative done", "zero1"}));
}

TEST_F(TimerTest, AnIntervalShorterThanAFrameFiresOncePerFrameAndLosesNoTick) {
    // Ten steps 5 ms apart at 30 fps: each step fires, one per frame.
    EXPECT_EQ(FramesOf(Rx::Interval(5ms).Take(10), 12), (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(TimerTest, FrameTimersCountFrames) {
    EXPECT_EQ(FramesOf(Rx::NextFrame(), 3), std::vector<int64_t>{1});
    // The line above left the clock at frame 3. Two frames on is 5, then every third frame gives 8
    // and 11, within the nine frames run here.
    EXPECT_EQ(FramesOf(Rx::TimerFrame(2, 3).Take(3), 9), (std::vector<int64_t>{5, 8, 11})); // from frame 3
    bool atOnce = false;
    Rx::TimerFrame(0).Subscribe([&](int64_t) { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

TEST_F(TimerTest, DisposingATimerStopsItAndStillRunsItsEndAction) {
    std::vector<std::string> log;
    Disposable handle = Rx::Interval(100ms).Finally([&] { log.push_back("end"); }).Subscribe([&](int64_t v) {
        log.push_back(std::to_string(v));
    });
    Frame(100ms);
    // Disposal runs the `Finally` action as a normal end would; the next frame adds neither a
    // value nor a second "end".
    handle.Dispose();
    Frame(100ms);
    EXPECT_EQ(log, (std::vector<std::string>{"0", "end"}));
    EXPECT_EQ(clock.Pending(), 0);
}

TEST_F(TimerTest, TimersRunOnTheClockTheyAreGiven) {
    ManualScheduler realTime;
    std::vector<std::string> log;
    Rx::Timer(1s, realTime).Subscribe([&](int64_t) { log.push_back("real"); });
    Rx::Timer(1s).Subscribe([&](int64_t) { log.push_back("game"); });
    // The default clock stands at 300 ms, short of its timer's second, while the other clock runs
    // through its own second independently.
    Frame(300ms); // a slowed game frame
    realTime.Advance(1s);
    EXPECT_EQ(log, std::vector<std::string>{"real"});
}

TEST_F(TimerTest, AFailingActionIsLoggedAndTheFrameGoesOn) {
    bool later = false;
    // The exception must stay inside the clock: the timer started after this work is due in the
    // same frame and still has to fire.
    clock.Schedule(clock.Now(), 0us, [] { throw std::runtime_error("broken work"); });
    Rx::Timer(1us).Subscribe([&](int64_t) { later = true; });
    Frame();
    EXPECT_TRUE(later);
    expectedErrors = 1;
}

TEST_F(TimerTest, SampleTakesTheNewestValueEachIntervalAndNothingWhenQuiet) {
    Subject<int> ticks;
    std::vector<int> shown;
    // In the first interval 3 replaces 1 and 2. The second interval has no new value and emits
    // nothing, and completion sends the waiting 4 without a further tick.
    ticks.Sample(100ms).Subscribe([&](int v) { shown.push_back(v); });
    ticks.OnNext(1);
    ticks.OnNext(2);
    Frame(50ms);
    ticks.OnNext(3);
    Frame(50ms);  // 100 ms
    Frame(100ms); // nothing new
    ticks.OnNext(4);
    ticks.OnCompleted(); // pending value goes out
    EXPECT_EQ(shown, (std::vector<int>{3, 4}));
}

TEST_F(TimerTest, BufferGathersEachWindow) {
    Subject<int> heals;
    std::vector<std::vector<int>> windows;
    // Unlike sampling, a quiet window still emits, as an empty list. Completion closes the last
    // window early and hands over the 5.
    heals.Buffer(100ms).Subscribe([&](const std::vector<int>& w) { windows.push_back(w); });
    heals.OnNext(2);
    heals.OnNext(1);
    Frame(100ms);
    Frame(100ms);
    heals.OnNext(5);
    heals.OnCompleted();
    EXPECT_EQ(windows, (std::vector<std::vector<int>>{{2, 1}, {}, {5}}));
}

TEST_F(TimerTest, ThrottlePassesOnePerWindowAndKeepsTheNewest) {
    Subject<int> updated;
    std::vector<std::pair<int64_t, int>> refreshed;
    updated.Throttle(333ms).Subscribe([&](int v) { refreshed.emplace_back(clock.Frame(), v); });
    updated.OnNext(1); // at once, frame 0
    // Each value is pushed before the clock moves, so 11 is the newest when frame 10 arrives at
    // 333,330 us. The last push is 13, sent before frame 12, and it waits for the window that
    // closes in frame 20. The third window has nothing to pass, so frame 30 stays silent.
    for (int frame = 1; frame <= 30; ++frame) {
        if (frame <= 12)
            updated.OnNext(frame + 1); // a burst of hits
        Frame(33333us);
    }
    // Frame 10 (333 ms) closes the first window with the newest value; frame 20 the second, with the last hit.
    EXPECT_EQ(refreshed, (std::vector<std::pair<int64_t, int>>{{0, 1}, {10, 11}, {20, 13}}));
}

TEST_F(TimerTest, DelayFrameShiftsValuesAndCompletionByOneFrame) {
    Subject<int> damage;
    std::vector<std::string> log;
    damage.DelayFrame(1).Subscribe(
        [&](int v) { log.push_back(std::to_string(clock.Frame()) + ":" + std::to_string(v)); }, nullptr,
        [&] { log.push_back(std::to_string(clock.Frame()) + ":done"); });
    damage.OnNext(1);
    damage.OnNext(2);
    Frame();
    damage.OnNext(3);
    // Completion is delayed like a value and queues behind the 3; sent on at once, it would
    // overtake it.
    damage.OnCompleted();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"1:1", "1:2", "2:3", "2:done"}));
}

TEST_F(TimerTest, EveryValueChangedAndWaitUntilPollOncePerFrame) {
    int hp = 10;
    std::vector<int> seen;
    Rx::EveryValueChanged([&] { return hp; }).Subscribe([&](int v) { seen.push_back(v); });
    bool reached = false;
    Rx::WaitUntil([&] { return hp <= 0; }).Subscribe([&] { reached = true; });
    Frame();
    // Overwritten before the next poll, so the 4 is never seen.
    hp = 4;
    hp = 3;
    Frame();
    hp = 0;
    // The condition already holds, but nothing looks at it until the next frame.
    EXPECT_FALSE(reached);
    Frame();
    EXPECT_EQ(seen, (std::vector<int>{10, 3, 0}));
    EXPECT_TRUE(reached);
    bool atOnce = false;
    // A condition that is true from the start is noticed during the subscription, without waiting
    // for a frame.
    Rx::WaitUntil([] { return true; }).Subscribe([&] { atOnce = true; });
    EXPECT_TRUE(atOnce);
}

} // namespace zorvan

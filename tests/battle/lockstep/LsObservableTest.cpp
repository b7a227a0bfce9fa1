/*
 * Checks the lockstep observables by noting the frame in which each value or ending arrives and
 * comparing the whole list in order. Each test makes its own LsManager, subscribes, and advances
 * time with Step, which drives the manager one simulated frame at a time. The subscriptions take
 * no manager as an argument, but its frames are what make their timers run.
 */
#include "battle/lockstep/LsObservable.h"

#include "battle/lockstep/LsDelayObservable.h"
#include "battle/lockstep/LsManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zorvan {
namespace {

// Divides in fixed point, so no floating-point value enters the timing: Tenths(3) is 3/10.
FixedPoint Tenths(int n) {
    return FixedPoint(n) / FixedPoint(10);
}

/// The frame (counted from 1) in which each value came.
struct Journal {
    std::vector<std::string> lines;
    int frame = 0;
    void Note(const std::string& what) { lines.push_back(std::to_string(frame) + ":" + what); }
};

// The number goes up before the frame runs, so a value arriving in the first frame is noted as 1.
// Whatever is noted between two calls, as inside a subscription, carries the number of the last
// frame run, or 0 before the first.
void Step(LsManager& manager, Journal& journal, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++journal.frame;
        manager.NextFrame(nullptr);
    }
}

TEST(LsObservable, TimersFireInTheFirstFrameThatReachesThem) {
    LsManager manager;
    Journal journal;
    // A delay of 0 or less fires inside the subscription, and the timer never joins a phase list.
    LsObservable::Timer(FixedPoint::Zero)
        .Subscribe([&](int v) { journal.Note("zero" + std::to_string(v)); }, {}, [&] { journal.Note("zero-done"); });
    LsObservable::Timer(FixedPoint(-1)).Subscribe([&](int v) { journal.Note("negative" + std::to_string(v)); });
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"0:zero0", "0:zero-done", "0:negative0"}));
    Step(manager, journal, 1);
    EXPECT_EQ(manager.SimulateCount(), 0u);
    journal.lines.clear();

    // 0.3 s is frame 3 of the timer's life, 3 s frame 30.
    LsObservable::Timer(Tenths(3)).Subscribe([&](int) { journal.Note("0.3"); });
    LsObservable::Timer(FixedPoint(3)).Subscribe([&](int) { journal.Note("3"); });
    // The journal already stands at 1 here, so periods of 0.5 s land on 1 + 5 = 6 and 1 + 10 = 11.
    // The condition keeps the values from 3 on out of the list.
    LsObservable::Timer(FixedPoint::Zero, Tenths(5)).Subscribe([&](int v) {
        if (v < 3) {
            journal.Note("repeat" + std::to_string(v));
        }
    });
    // A frame time already reached fires inside the subscription, hence frame 1 and not 2.
    LsObservable::AtFrameTime(FixedPoint::Zero).Subscribe([&](int) { journal.Note("passed"); });
    Step(manager, journal, 30);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"1:repeat0", "1:passed", "4:0.3", "6:repeat1", "11:repeat2", "31:3"}));
}

TEST(LsObservable, ShortIntervalsFireSeveralTimesAFrameAndDisposingStops) {
    LsManager manager;
    Journal journal;
    // 0.05 s is half a frame, so two values fall due in each frame and both are delivered.
    Disposable fast = LsObservable::Interval(FixedPoint(5) / FixedPoint(100)).Subscribe([&](int v) {
        journal.Note(std::to_string(v));
    });
    Step(manager, journal, 2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1:0", "1:1", "2:2", "2:3"}));
    fast.Dispose();
    Step(manager, journal, 2);
    EXPECT_EQ(journal.lines.size(), 4u);
    // The disposed timer left the lists at the next frame start.
    EXPECT_EQ(manager.SimulateCount(), 0u);
}

TEST(LsObservable, PhaseCountersRunInTheirPhases) {
    LsManager manager;
    Journal journal;
    LsObservable::EverySimulate().Subscribe([&](int v) { journal.Note("sim" + std::to_string(v)); });
    LsObservable::NextLateSimulate().Subscribe([&](int v) { journal.Note("late" + std::to_string(v)); }, {},
                                               [&] { journal.Note("late-done"); });
    LsObservable::EveryVisualize().Subscribe([&](int v) { journal.Note("view" + std::to_string(v)); });
    // Nothing has been simulated yet, and this rendered frame gives no view value; view0 comes
    // with the one after the two steps.
    manager.RenderedFrame();
    Step(manager, journal, 2);
    manager.RenderedFrame();
    // With one DeltaTime skipped, the next rendered frame gives no view value either, so the list
    // ends at view0.
    LsManager::Skip(LsManager::DeltaTime);
    manager.RenderedFrame();
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"1:sim0", "1:late0", "1:late-done", "2:sim1", "2:view0"}));
}

TEST(LsObservable, DelayKeepsOrderAndHoldsTheEnding) {
    LsManager manager;
    Journal journal;
    Subject<int> source;
    LsDelay(source.AsObservable(), Tenths(2))
        .Subscribe([&](int v) { journal.Note(std::to_string(v)); }, {}, [&] { journal.Note("done"); });
    source.OnNext(1);
    source.OnNext(2);
    // The ending waits behind the values. Passed on at once, it would finish the subscriber before
    // 1 and 2 arrived.
    source.OnCompleted();
    Step(manager, journal, 2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"2:1", "2:2", "2:done"}));

    journal.lines.clear();
    Subject<int> failing;
    std::string error;
    LsDelay(failing.AsObservable(), Tenths(1))
        .Subscribe([&](int v) { journal.Note(std::to_string(v)); },
                   [&](std::exception_ptr e) {
                       try {
                           std::rethrow_exception(e);
                       } catch (const std::exception& what) {
                           journal.Note(what.what());
                       }
                   });
    failing.OnNext(3);
    // An error is held back like a completion: sent after frame 2 with a delay of 0.1 s, it
    // arrives in frame 3, behind the value.
    failing.OnError(std::make_exception_ptr(std::runtime_error("boom")));
    Step(manager, journal, 1);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"3:3", "3:boom"}));

    // Disposed while a value waits: the timer still runs out, but nothing passes.
    journal.lines.clear();
    Subject<int> dropped;
    Disposable handle =
        LsDelay(dropped.AsObservable(), Tenths(1)).Subscribe([&](int v) { journal.Note(std::to_string(v)); });
    dropped.OnNext(4);
    handle.Dispose();
    // One frame would cover the delay; the second leaves room for a late value to show itself.
    Step(manager, journal, 2);
    EXPECT_TRUE(journal.lines.empty());
}

} // namespace
} // namespace zorvan

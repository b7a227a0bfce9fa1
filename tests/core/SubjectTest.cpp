/*
 * Fixes the delivery rules of the subjects, above all what happens when a callback disposes,
 * subscribes, completes or destroys the subject that is calling it. Observers append to a log
 * owned by the test, and the expected log states both who was called and in which order. The
 * replaying and last-value subjects are then checked for what early and late observers receive.
 */
#include "core/Subject.h"

#include "core/AsyncSubject.h"
#include "core/ReplaySubject.h"
#include "core/RxFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

using Strings = std::vector<std::string>;

class SubjectTest : public RxTest {};

TEST_F(SubjectTest, ObserversAreCalledInSubscriptionOrder) {
    Subject<int> subject;
    Strings log;
    for (const char* name : {"a", "b", "c"})
        subject.Subscribe([&log, name](int v) { log.push_back(name + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(log, (Strings{"a1", "b1", "c1"}));
}

TEST_F(SubjectTest, DisposingDuringAnEmissionStopsDeliveryAtOnce) {
    Subject<int> subject;
    Strings log;
    Disposable second;
    // `second` is captured by reference while still empty and is filled before the first emission.
    // The value 1 then gives "a1", skips b, and gives "c1" before c removes itself; the value 2
    // reaches a alone.
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        second.Dispose(); // a later observer
    });
    second = subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    Disposable self;
    self = subject.Subscribe([&](int v) {
        log.push_back("c" + std::to_string(v));
        self.Dispose(); // itself
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (Strings{"a1", "c1", "a2"}));
    // The first observer never disposed itself, so the subject still has one.
    EXPECT_TRUE(subject.HasObservers());
}

TEST_F(SubjectTest, SubscribingDuringAnEmissionWaitsForTheNextValue) {
    Subject<int> subject;
    Strings log;
    // The test for 1 keeps the value 2 from adding yet another observer.
    subject.Subscribe([&](int v) {
        if (v == 1)
            subject.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, Strings{"late2"});
}

TEST_F(SubjectTest, CompletingDuringAnEmissionEndsEveryObserverOnce) {
    Subject<int> subject;
    Strings log;
    subject.Subscribe(
        [&](int v) {
            log.push_back("a" + std::to_string(v));
            // Completion arrives while 1 is still being delivered, so b is completed without ever
            // seeing "b1".
            subject.OnCompleted();
            subject.OnNext(9); // after completion: nothing
        },
        nullptr, [&] { log.push_back("a done"); });
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); }, nullptr,
                      [&] { log.push_back("b done"); });
    subject.OnNext(1);
    EXPECT_EQ(log, (Strings{"a1", "a done", "b done"}));
    EXPECT_FALSE(subject.HasObservers());
    // Subscribing to a finished subject delivers the completion inside the call.
    subject.Subscribe(nullptr, nullptr, [&] { log.push_back("late done"); });
    EXPECT_EQ(log.back(), "late done");
}

TEST_F(SubjectTest, AnErrorReachesLateObserversAndUnhandledOnesAreLogged) {
    Subject<int> subject;
    subject.Subscribe([](int) {}); // no error handler: logged
    subject.OnError(std::make_exception_ptr(std::runtime_error("broken")));
    std::string seen;
    subject.Subscribe(nullptr, [&](std::exception_ptr e) {
        try {
            // An `exception_ptr` gives no access to what it holds, so the handler rethrows it to
            // read the message.
            std::rethrow_exception(e);
        } catch (const std::runtime_error& error) {
            seen = error.what();
        }
    });
    EXPECT_EQ(seen, "broken");
    // The observer without a handler accounts for the one logged error; the late one handles its
    // own.
    expectedErrors = 1;
}

TEST_F(SubjectTest, AnOwnerDestroyedByItsOwnCallbackIsClean) {
    struct Screen {
        Subject<int> clicked;
    };
    auto screen = std::make_unique<Screen>();
    Strings log;
    screen->clicked.Subscribe([&](int) {
        log.push_back("first");
        // This destroys the subject while its `OnNext` is still on the call stack, so the emission
        // must not touch the subject's own members afterwards.
        screen.reset();
    });
    screen->clicked.Subscribe([&](int) { log.push_back("second"); });
    // Taken before the emission, this handle outlives the subject; subscribing through it later is
    // allowed and delivers nothing.
    Observable<int> kept = screen->clicked;
    screen->clicked.OnNext(1);
    EXPECT_EQ(log, Strings{"first"}); // the destroyed subject dropped its other observer
    kept.Subscribe([&](int) { log.push_back("never"); });
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(SubjectTest, ReplaySubjectReplaysInOrderThenGoesLive) {
    ReplaySubject<int> all;
    // With room for two values, the third push drops the 1 and leaves 2 and 3 for later observers.
    ReplaySubject<int> lastTwo(2);
    for (int v : {1, 2, 3}) {
        all.OnNext(v);
        lastTwo.OnNext(v);
    }
    std::vector<int> a, b;
    all.Subscribe([&](int v) {
        a.push_back(v);
        // The value 4 is pushed from inside the replay of 3, yet it comes after it and once.
        if (v == 3)
            all.OnNext(4); // pushed during the replay: still in order
    });
    lastTwo.Subscribe([&](int v) { b.push_back(v); });
    lastTwo.OnCompleted();
    bool done = false;
    // The factor of ten tells this replay from the first: 2 and 3 arrive as 20 and 30, then the
    // stored completion follows.
    lastTwo.Subscribe([&](int v) { b.push_back(v * 10); }, nullptr, [&] { done = true; });
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(b, (std::vector<int>{2, 3, 20, 30}));
    EXPECT_TRUE(done);
}

TEST_F(SubjectTest, AsyncSubjectGivesTheLastValueAtCompletionToEveryone) {
    AsyncSubject<std::string> result;
    Strings log;
    result.Subscribe([&](const std::string& v) { log.push_back("early " + v); });
    result.OnNext("a");
    // "b" replaces "a", and neither is delivered before completion.
    result.OnNext("b");
    EXPECT_TRUE(log.empty());
    result.OnCompleted();
    result.Subscribe([&](const std::string& v) { log.push_back("late " + v); }, nullptr,
                     [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (Strings{"early b", "late b", "late done"}));

    // Without a value there is nothing to hand out, so observers get the completion alone and the
    // log keeps its three entries.
    AsyncSubject<int> empty;
    empty.OnCompleted();
    bool completed = false;
    empty.Subscribe([&](int) { log.push_back("value"); }, nullptr, [&] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(log.size(), 3u);
}

} // namespace zorvan

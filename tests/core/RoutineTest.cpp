/*
 * Runs nested, endless, failing and stream-wrapped coroutines on a manual clock and compares the
 * trace of steps they leave. The helper coroutines write into a vector owned by the test, so that
 * vector has to outlive the run. Time moves when a test calls `Frame()`, which makes the frame
 * number after each "@" exact.
 */
#include "core/Routine.h"

#include "core/RxFixture.h"
#include "core/Subject.h"

#include <string>
#include <vector>

namespace zorvan {

namespace {

using Steps = std::vector<std::string>;

// The fixture makes its manual clock the default scheduler, so before the first `Frame()` this
// gives, for instance, "child 1@0".
std::string At(const char* what) {
    return std::string(what) + "@" + std::to_string(Scheduler::Default().Frame());
}

Routine Child(Steps* steps) {
    steps->push_back(At("child 1"));
    co_await Rx::NextFrame();
    steps->push_back(At("child 2"));
}

Routine Parent(Steps* steps) {
    steps->push_back(At("parent 1"));
    co_await Child(steps);
    steps->push_back(At("parent 2"));
    co_await Rx::NextFrame();
    steps->push_back(At("parent 3"));
}

Routine Failing(Steps* steps) {
    steps->push_back("before");
    co_await Rx::NextFrame();
    throw std::runtime_error("broken step");
}

} // namespace

class RoutineTest : public RxTest {};

TEST_F(RoutineTest, NothingRunsUntilStartedAndTheFirstStepRunsAtOnce) {
    Steps steps;
    { Routine unused = Parent(&steps); }
    // The routine above was destroyed without `Start()`, and even its first step left no trace.
    EXPECT_TRUE(steps.empty());
    Disposable run = Parent(&steps).Start();
    EXPECT_EQ(steps, (Steps{"parent 1@0", "child 1@0"}));
    for (int i = 0; i < 3; ++i)
        Frame();
    // The nested routine starts at once; the parent goes on in the step in which it ends.
    EXPECT_EQ(steps, (Steps{"parent 1@0", "child 1@0", "child 2@1", "parent 2@1", "parent 3@2"}));
    EXPECT_TRUE(run.IsDisposed());
}

TEST_F(RoutineTest, WaitsOnStreamsAndStopsWithItsOwner) {
    Subject<int> loaded;
    Steps steps;
    // Stream and log are parameters because a coroutine copies its parameters into its own frame,
    // while captures would stay in the closure object.
    auto loading = [](Observable<int> loaded, Steps* steps) -> Routine {
        for (;;) {
            int asset = co_await loaded;
            steps->push_back("asset " + std::to_string(asset));
        }
    };
    CompositeDisposable screen;
    loading(loaded, &steps).Start().AddTo(screen);
    loaded.OnNext(1);
    loaded.OnNext(2);
    // The loop has no exit of its own; disposing the owner is what ends it and removes its
    // observer from the subject.
    screen.Dispose();
    loaded.OnNext(3);
    EXPECT_EQ(steps, (Steps{"asset 1", "asset 2"}));
    EXPECT_FALSE(loaded.HasObservers());
}

TEST_F(RoutineTest, AnErrorIsLoggedOnceAndEndsTheWholeRun) {
    Steps steps;
    auto outer = [](Steps* steps) -> Routine {
        co_await Failing(steps);
        steps->push_back("after");
    };
    outer(&steps).Start();
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(steps, Steps{"before"});
    expectedErrors = 1;
}

TEST_F(RoutineTest, FromRoutineRunsOnePerSubscriptionAndCompletesAtTheEnd) {
    Steps steps;
    bool done = false;
    // `Child` runs up to its first wait inside `Subscribe`, so "child 1" carries frame 0 and
    // completion follows in frame 1.
    Rx::FromRoutine([&] { return Child(&steps); }).Subscribe(nullptr, nullptr, [&] { done = true; });
    EXPECT_FALSE(done);
    Frame();
    EXPECT_TRUE(done);
    EXPECT_EQ(steps, (Steps{"child 1@0", "child 2@1"}));
}

} // namespace zorvan

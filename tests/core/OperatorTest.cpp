/*
 * Runs the stream operators and the Rx factories on small sources and compares what a subscriber
 * saw, in order, with a list of texts. Recorder turns each value, error and completion into one
 * text. Values gives a source that emits everything and completes while Subscribe is still
 * running. Where timing matters, a Subject or ReactiveProperty lets the test choose the moment of
 * each event, and HasObservers shows whether an operator has let go of its source.
 */
#include "core/ReactiveProperty.h"
#include "core/RxFixture.h"
#include "core/Subject.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvan {

namespace {

/// Everything a subscription saw, as text: values, then "done" or "error:<message>".
struct Recorder {
    std::vector<std::string> events;

    // The callbacks point to this recorder, so it has to stay in place and outlive the last event.
    // The returned handle may be ignored: dropping it does not end the subscription, which many
    // tests below rely on.
    template <typename T>
    Disposable Watch(const Observable<T>& source) {
        return source.Subscribe([this](const T& v) { events.push_back(Text(v)); },
                                [this](std::exception_ptr e) { events.push_back("error:" + Message(e)); },
                                [this] { events.push_back("done"); });
    }

    // The branch is picked at compile time, so std::to_string is only required for types that none
    // of the earlier branches takes.
    template <typename T>
    static std::string Text(const T& v) {
        if constexpr (std::is_same_v<T, std::string>)
            return v;
        else if constexpr (std::is_same_v<T, std::optional<int>>)
            return v ? std::to_string(*v) : "none";
        else if constexpr (std::is_same_v<T, std::vector<int>>) {
            std::string text = "[";
            for (int x : v)
                text += std::to_string(x) + (x == v.back() ? "" : ",");
            return text + "]";
        } else
            return std::to_string(v);
    }
    // An exception_ptr can only be inspected by throwing it again. Handlers are tried in order, so
    // EmptyStreamError stands before the general one to get its fixed text. An error that isn't a
    // std::exception would leave this function.
    static std::string Message(std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const EmptyStreamError&) {
            return "empty";
        } catch (const std::exception& error) {
            return error.what();
        }
    }
};

using Events = std::vector<std::string>;

// The list is copied into the closure, so each subscription replays it from the start. The loop
// doesn't ask whether anyone still listens; after an early end, as with Take(2), the later values
// have to be ignored further down.
Observable<int> Values(std::vector<int> values) {
    return Rx::Create<int>([values](const SubscriberPtr<int>& down) {
        for (int v : values)
            down->OnNext(v);
        down->OnCompleted();
    });
}

} // namespace

class OperatorTest : public RxTest {};

TEST_F(OperatorTest, FiltersOnAFiniteStream) {
    struct Case {
        const char* name;
        std::function<Observable<std::string>(Observable<int>)> apply;
        Events expected;
    };
    // Brings the int results to strings, so that all rows fit the one function type of Case.
    auto text = [](Observable<int> o) { return o.Select([](int v) { return std::to_string(v); }); };
    // Each row is applied to 1, 2, 3, 2. The trailing 2 matters: "take while" ends at the 3 and
    // must not resume for it, and "select" shows that repeated values pass.
    const std::vector<Case> cases = {
        {"select",
         [&](auto o) { return text(o.Select([](int v) { return v * 10; })); },
         {"10", "20", "30", "20", "done"}},
        {"where", [&](auto o) { return text(o.Where([](int v) { return v != 2; })); }, {"1", "3", "done"}},
        {"first", [&](auto o) { return text(o.First()); }, {"1", "done"}},
        {"first match", [&](auto o) { return text(o.First([](int v) { return v > 1; })); }, {"2", "done"}},
        {"first none", [&](auto o) { return text(o.First([](int v) { return v > 5; })); }, {"error:empty"}},
        {"take 0", [&](auto o) { return text(o.Take(0)); }, {"done"}},
        {"take 2", [&](auto o) { return text(o.Take(2)); }, {"1", "2", "done"}},
        {"take more", [&](auto o) { return text(o.Take(9)); }, {"1", "2", "3", "2", "done"}},
        {"take while", [&](auto o) { return text(o.TakeWhile([](int v) { return v < 3; })); }, {"1", "2", "done"}},
        {"skip", [&](auto o) { return text(o.Skip(2)); }, {"3", "2", "done"}},
        {"distinct",
         [&](auto o) {
             // Ignores the stream it is given, as that has no equal neighbours. From 1, 1, 2, 2, 1
             // the last 1 is kept, because a value is compared with the one before it and not with
             // all earlier ones.
             return text(Values({1, 1, 2, 2, 1}).DistinctUntilChanged());
         },
         {"1", "2", "1", "done"}},
        {"last",
         [&](auto o) { return o.LastOrNone().Select([](auto v) { return Recorder::Text(v); }); },
         {"2", "done"}},
        {"last empty",
         [&](auto o) { return Rx::Empty<int>().LastOrNone().Select([](auto v) { return Recorder::Text(v); }); },
         {"none", "done"}},
    };
    for (const auto& c : cases) {
        Recorder recorder;
        recorder.Watch(c.apply(Values({1, 2, 3, 2})));
        EXPECT_EQ(recorder.events, c.expected) << c.name;
    }
}

TEST_F(OperatorTest, TakeOfACellDeliversTheFirstValueAtOnceAndLetsGo) {
    ReactiveProperty<int> cell(7);
    Recorder recorder;
    // The cell emits 7 during the subscription, so Take is finished before the handle is returned.
    // The handle must then already count as disposed, and the cell must have no observer left.
    Disposable handle = recorder.Watch(cell.Take(1));
    EXPECT_EQ(recorder.events, (Events{"7", "done"}));
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_FALSE(cell.HasObservers());
}

TEST_F(OperatorTest, ACallbackThatThrowsEndsTheStreamWithItsError) {
    Subject<int> subject;
    Recorder recorder;
    recorder.Watch(subject.Select([](int v) -> int {
        if (v == 2)
            throw std::runtime_error("bad value");
        return v;
    }));
    subject.OnNext(1);
    // The exception must not leave this call: it becomes the stream's error, and the subscription
    // to the subject ends, so the 3 reaches nobody.
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(recorder.events, (Events{"1", "error:bad value"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST_F(OperatorTest, MergeRunsAtMostTheBoundAndStartsWaitingOnesInOrder) {
    std::vector<std::unique_ptr<Subject<int>>> tasks;
    std::vector<int> subscribed;
    std::vector<Observable<int>> sources;
    for (int i = 0; i < 20; ++i) {
        tasks.push_back(std::make_unique<Subject<int>>());
        Observable<int> task = *tasks.back();
        // Defer runs its factory when Merge subscribes, so the list records which sources were
        // started and in what order. The index and the task are captured by value because both
        // change with each round.
        sources.push_back(Rx::Defer([&subscribed, i, task] {
            subscribed.push_back(i);
            return task;
        }));
    }
    Recorder recorder;
    recorder.Watch(Rx::Merge(sources, 8));
    // Sources 0 to 7 fill the bound of 8. When 3 completes, its place goes to 8, the first one
    // waiting.
    EXPECT_EQ(subscribed.size(), 8u);
    tasks[3]->OnNext(3);
    tasks[3]->OnCompleted();
    EXPECT_EQ(subscribed.size(), 9u);
    EXPECT_EQ(subscribed.back(), 8);
    // Each completion lets the next waiting source start, so a task is already running when the
    // loop reaches it. Task 3 is completed a second time here, which must not free another place.
    for (auto& task : tasks)
        task->OnCompleted();
    EXPECT_EQ(subscribed.size(), 20u);
    EXPECT_EQ(recorder.events, (Events{"3", "done"}));

    // With no sources there is nothing to wait for, so the merge completes at once.
    Recorder none;
    none.Watch(Rx::Merge(std::vector<Observable<int>>{}, 8));
    EXPECT_EQ(none.events, Events{"done"});
}

TEST_F(OperatorTest, AFailingMergeDisposesTheRunningAndNeverStartsTheWaiting) {
    Subject<int> running;
    bool waitingStarted = false;
    // With a bound of 2, the subject and the failing source take both places. The failure comes
    // during the subscription; the place it frees must not go to the third source.
    std::vector<Observable<int>> sources = {running, Rx::Throw<int>(std::runtime_error("failed")), Rx::Defer([&] {
                                                waitingStarted = true;
                                                return Rx::Empty<int>();
                                            })};
    Recorder recorder;
    recorder.Watch(Rx::Merge(sources, 2));
    EXPECT_EQ(recorder.events, Events{"error:failed"});
    EXPECT_FALSE(running.HasObservers());
    EXPECT_FALSE(waitingStarted);
}

TEST_F(OperatorTest, CombineLatestWaitsForAllThenFollowsEach) {
    ReactiveProperty<int> ap(10);
    Subject<std::string> name;
    Recorder recorder;
    recorder.Watch(Rx::CombineLatest(ap.AsObservable(), name.AsObservable(),
                                     [](int a, const std::string& n) { return n + std::to_string(a); }));
    // The cell already has a value, but nothing is emitted until the name has one too. From then
    // on each change is paired with the latest value of the other side: x10, x12, y12.
    EXPECT_TRUE(recorder.events.empty());
    name.OnNext("x");
    ap.Set(12);
    name.OnNext("y");
    EXPECT_EQ(recorder.events, (Events{"x10", "x12", "y12"}));
    name.OnCompleted();
    ap.Dispose();
    EXPECT_EQ(recorder.events.back(), "done");

    // The first source ends without a value, so no pair can ever form and the result completes
    // without emitting.
    Recorder never;
    never.Watch(Rx::CombineLatest(Rx::Empty<int>(), Values({1}), [](int a, int b) { return a + b; }));
    EXPECT_EQ(never.events, Events{"done"});
}

TEST_F(OperatorTest, SelectManyCompletesAfterTheOuterAndEveryInner) {
    Subject<int> outer;
    std::vector<std::unique_ptr<Subject<int>>> inners;
    Recorder recorder;
    // The inner stream keeps the outer value that made it: 5 from the second gives 205, and 6 from
    // the first gives 106, in order of arrival.
    recorder.Watch(outer.SelectMany([&](int v) {
        inners.push_back(std::make_unique<Subject<int>>());
        return inners.back()->Select([v](int w) { return v * 100 + w; });
    }));
    outer.OnNext(1);
    outer.OnNext(2);
    inners[1]->OnNext(5);
    inners[0]->OnNext(6);
    outer.OnCompleted();
    inners[0]->OnCompleted();
    // The outer stream and one inner have ended, but the other inner is still open, so there is no
    // "done" yet.
    EXPECT_EQ(recorder.events, (Events{"205", "106"}));
    inners[1]->OnCompleted();
    EXPECT_EQ(recorder.events.back(), "done");
}

TEST_F(OperatorTest, AmbFollowsTheFirstToNotifyAndDropsTheOther) {
    Subject<int> video, skip;
    Recorder recorder;
    recorder.Watch(video.Amb(skip));
    // The first notification decides: skip wins, the subscription to video is released, and the 2
    // sent next is not seen.
    skip.OnNext(1);
    video.OnNext(2);
    EXPECT_EQ(recorder.events, Events{"1"});
    EXPECT_FALSE(video.HasObservers());

    Recorder sync;
    // The first source emits and completes while Amb is still subscribing, so no subscription to
    // video may be left behind.
    sync.Watch(Rx::Return(7).Amb(video));
    EXPECT_EQ(sync.events, (Events{"7", "done"}));
    EXPECT_FALSE(video.HasObservers());
}

TEST_F(OperatorTest, CatchSwitchesToTheFallbackByErrorType) {
    // Gives 1 and then the error. The parameter is generic so that the error keeps its own type,
    // which the typed Catch below has to see.
    auto failing = [](auto error) { return Values({1}).Merge(Rx::Throw<int>(error)); };
    Recorder any, typed, other, empty;
    any.Watch(failing(std::runtime_error("x")).Catch([](std::exception_ptr) { return Values({9}); }));
    // An EmptyStreamError is taken by the handler for InvalidOperationError, so a match covers
    // more than the exact type. The runtime_error in the next case does not match and passes
    // through unchanged.
    typed.Watch(failing(EmptyStreamError()).Catch<InvalidOperationError>([](const InvalidOperationError&) {
        return Values({8});
    }));
    other.Watch(failing(std::runtime_error("kept")).Catch<InvalidOperationError>([](const InvalidOperationError&) {
        return Values({8});
    }));
    empty.Watch(failing(std::runtime_error("x")).CatchToEmpty());
    EXPECT_EQ(any.events, (Events{"1", "9", "done"}));
    EXPECT_EQ(typed.events, (Events{"1", "8", "done"}));
    EXPECT_EQ(other.events, (Events{"1", "error:kept"}));
    EXPECT_EQ(empty.events, (Events{"1", "done"}));
}

TEST_F(OperatorTest, AFallbackTakenDuringTheSubscriptionStaysSubscribed) {
    Subject<int> retry;
    Recorder recorder;
    // The source fails before Subscribe has returned, so the fallback is subscribed from inside
    // the outer subscription. Finishing the outer one must not replace or dispose it, or the 5
    // would be lost.
    recorder.Watch(
        Rx::Throw<int>(std::runtime_error("at once")).Catch([&](std::exception_ptr) { return retry.AsObservable(); }));
    retry.OnNext(5);
    retry.OnCompleted();
    EXPECT_EQ(recorder.events, (Events{"5", "done"}));
}

TEST_F(OperatorTest, FinallyRunsOnceOnCompletionErrorOrDispose) {
    Events log;
    auto watched = [&](Observable<int> source) { return source.Finally([&] { log.push_back("finally"); }); };
    Recorder completed, failed;
    completed.Watch(watched(Values({1})));
    failed.Watch(watched(Rx::Throw<int>(std::runtime_error("x"))));
    EXPECT_EQ(completed.events, (Events{"1", "done"}));
    EXPECT_EQ(failed.events, Events{"error:x"});
    // One entry for the completed stream and one for the failed one.
    EXPECT_EQ(log.size(), 2u);

    Subject<int> subject;
    Disposable handle = watched(subject).Subscribe([](int) {});
    EXPECT_EQ(log.size(), 2u);
    // The first Dispose runs the action, raising the log from 2 to 3. The second Dispose and the
    // late completion must add nothing.
    handle.Dispose();
    handle.Dispose();
    subject.OnCompleted();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(OperatorTest, DoSeesNotificationsBeforeTheObserver) {
    Events log;
    Values({1, 2})
        .Do([&](int v) { log.push_back("do" + std::to_string(v)); }, nullptr, [&] { log.push_back("do done"); })
        .Subscribe([&](int v) { log.push_back("got" + std::to_string(v)); }, nullptr, [&] { log.push_back("done"); });
    // Each value passes through the whole chain before the next one starts, so "got1" stands
    // before "do2".
    EXPECT_EQ(log, (Events{"do1", "got1", "do2", "got2", "do done", "done"}));
}

TEST_F(OperatorTest, DeferMakesTheStreamAnewAtEachSubscription) {
    int made = 0;
    // The counter rises inside the factory, so the first subscriber gets 1 and the second gets 2
    // from the same stream object.
    auto stream = Rx::Defer([&] { return Rx::Return(++made); });
    Recorder a, b, failed;
    a.Watch(stream);
    b.Watch(stream);
    // An exception from the factory reaches the observer as an error. A default Observable,
    // checked at the end, has no source at all, and there Subscribe itself throws.
    failed.Watch(Rx::Defer([]() -> Observable<int> { throw std::runtime_error("no factory"); }));
    EXPECT_EQ(a.events, (Events{"1", "done"}));
    EXPECT_EQ(b.events, (Events{"2", "done"}));
    EXPECT_EQ(failed.events, Events{"error:no factory"});
    EXPECT_THROW(Observable<int>().Subscribe(), InvalidOperationError);
}

} // namespace zorvan

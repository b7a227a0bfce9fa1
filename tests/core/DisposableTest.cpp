/*
 * Checks when disposal handles run their end actions: alone, in a replaceable slot, and in a
 * group. The actions write to counters or logs captured by reference, so these are declared before
 * the handles and outlive them. Copies of a handle share one state, which lets a test end a member
 * from outside the container that holds it.
 */
#include "core/CompositeDisposable.h"
#include "core/SerialDisposable.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

TEST(Disposable, ActionRunsOnceEvenWhenDisposedFromItself) {
    int runs = 0;
    auto handle = std::make_shared<Disposable>();
    *handle = Disposable([&runs, handle] {
        ++runs;
        handle->Dispose();
    });
    // copy and handle share one state, so the nested Dispose in the action finds it already ended
    // and runs stays at 1.
    Disposable copy = *handle;
    copy.Dispose();
    copy.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handle->IsDisposed());
    *handle = Disposable(); // break the test's own cycle
    EXPECT_TRUE(Disposable().IsDisposed());
}

TEST(SerialDisposable, ReplacingDisposesThePreviousAndLateOnesAtOnce) {
    std::vector<std::string> log;
    {
        SerialDisposable serial;
        serial.Set(Disposable([&] { log.push_back("a"); }));
        serial.Set(Disposable([&] { log.push_back("b"); }));
        EXPECT_EQ(log, std::vector<std::string>{"a"});
        serial.Dispose();
        serial.Set(Disposable([&] { log.push_back("c"); }));
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));
    }
    SerialDisposable owner;
    owner.Set(Disposable([&] { log.push_back("d"); }));
    { SerialDisposable moved = std::move(owner); }
    EXPECT_EQ(log.back(), "d");
}

TEST(CompositeDisposable, ClearKeepsTheGroupOpenAndDisposeClosesIt) {
    int ended = 0;
    auto member = [&] { return Disposable([&] { ++ended; }); };
    CompositeDisposable group;
    group.Add(member());
    group.Add(member());
    group.Clear();
    EXPECT_EQ(ended, 2);
    group.Add(member());
    EXPECT_EQ(group.Count(), 1);
    EXPECT_EQ(ended, 2);
    group.Dispose();
    EXPECT_EQ(ended, 3);
    // A closed group ends a late member at once and does not keep it: ended goes from 3 to 4 and
    // Count stays 0.
    group.Add(member());
    EXPECT_EQ(ended, 4);
    EXPECT_EQ(group.Count(), 0);
}

TEST(CompositeDisposable, MembersMayClearOrDestroyTheGroupWhileItEnds) {
    int ended = 0;
    auto group = std::make_unique<CompositeDisposable>();
    group->Add(Disposable([&] {
        ++ended;
        group.reset(); // the owner is destroyed by one of its own members
    }));
    group->Add(Disposable([&] { ++ended; }));
    group->Clear();
    // Still 2 although one member deletes the group midway, so ending the members cannot rely on
    // the group staying alive.
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(group, nullptr);
}

TEST(CompositeDisposable, DropsFinishedMembersAndRemovesWithoutDisposing) {
    CompositeDisposable group;
    for (int i = 0; i < 1000; ++i) {
        Disposable oneShot([] {});
        group.Add(oneShot);
        oneShot.Dispose();
    }
    EXPECT_EQ(group.Count(), 0);
    bool ended = false;
    Disposable kept([&] { ended = true; });
    group.Add(kept);
    EXPECT_TRUE(group.Remove(kept));
    group.Dispose();
    EXPECT_FALSE(ended);
}

} // namespace zorvan

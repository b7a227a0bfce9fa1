/*
 * Checks what observers of a ReactiveProperty see: the current value on subscribing, then changes,
 * then completion on Dispose. Two tests write to the property from inside a notification, where
 * the order of delivery decides whether observers end on the newest value.
 */
#include "core/ReactiveProperty.h"

#include "core/RxFixture.h"

#include <string>
#include <vector>

namespace zorvan {

class ReactivePropertyTest : public RxTest {};

TEST_F(ReactivePropertyTest, GivesTheCurrentValueThenOnlyChanges) {
    ReactiveProperty<int> hp(100);
    std::vector<int> seen;
    hp.Subscribe([&](int v) { seen.push_back(v); });
    hp.Set(100);
    hp.Set(80);
    hp.Set(80);
    // Notifies although the value is unchanged, which gives the second 80; the equal Set calls
    // before it add nothing.
    hp.SetAndForceNotify(80);
    EXPECT_EQ(seen, (std::vector<int>{100, 80, 80}));
    EXPECT_EQ(hp.Value(), 80);
}

TEST_F(ReactivePropertyTest, AWriteInsideItsOwnNotificationLeavesEveryoneOnTheNewestValue) {
    enum class Status { Idle, Talking, Disabled };
    ReactiveProperty<Status> status(Status::Disabled);
    std::vector<Status> first, second;
    status.Subscribe([&](Status s) {
        first.push_back(s);
        if (s == Status::Talking)
            status.Set(Status::Idle); // answered at once, inside the notification
    });
    status.Subscribe([&](Status s) { second.push_back(s); });
    // The first observer answers Talking with Idle before the second has been told. The nested
    // write brings Idle to both, and the outer round must then skip the second observer, whose
    // value is already newer.
    status.Set(Status::Talking);
    EXPECT_EQ(first, (std::vector<Status>{Status::Disabled, Status::Talking, Status::Idle}));
    // The second observer never sees the stale "Talking" after "Idle".
    EXPECT_EQ(second, (std::vector<Status>{Status::Disabled, Status::Idle}));
    EXPECT_EQ(status.Value(), Status::Idle);
}

TEST_F(ReactivePropertyTest, AWriteInsideTheFirstValueReachesTheNewObserver) {
    ReactiveProperty<int> base(10);
    std::vector<int> seen;
    // The write comes while Subscribe is still handing over the 10, and the new observer must not
    // miss the 5.
    base.Subscribe([&](int v) {
        seen.push_back(v);
        if (v == 10)
            base.Set(5);
    });
    EXPECT_EQ(seen, (std::vector<int>{10, 5}));
}

TEST_F(ReactivePropertyTest, DisposeCompletesAndLaterObserversOnlyComplete) {
    ReactiveProperty<std::string> name("a");
    std::vector<std::string> log;
    name.Subscribe([&](const std::string& v) { log.push_back(v); }, nullptr, [&] { log.push_back("done"); });
    name.Dispose();
    // After Dispose a write is still stored, as Value() shows, but nobody is notified.
    name.Set("b");
    name.Subscribe([&](const std::string& v) { log.push_back(v); }, nullptr, [&] { log.push_back("late done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"a", "done", "late done"}));
    EXPECT_EQ(name.Value(), "b");
}

} // namespace zorvan

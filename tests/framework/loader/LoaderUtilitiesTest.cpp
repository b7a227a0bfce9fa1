/*
 * Tests the adapter from a pull-style enumerator to an observable, and the small flag and sequence
 * helpers. A fake enumerator is read to its end through `ToObservable` into a `Heard` record,
 * which the test then inspects for lost items, a missing end or a swallowed error.
 */
#include "framework/loader/LoaderUtilities.h"

#include "framework/loader/AsyncEnumerator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace zorvan {
namespace {

using namespace J;

/// Yields its items at once when asked, possibly before anyone could have subscribed, then ends or throws.
class Items : public Internal::IAsyncEnumerator<int> {
public:
    Items(int count, bool fail) : count(count), fail(fail) {}
    const int& Current() const override { return current; }
    bool MoveNext(const CancellationToken&) override {
        // Starting from -1, a count of 2 yields 0 and 1, and a count of 0 ends on the first call.
        // A failing source throws only after its last item.
        if (current + 1 < count) {
            ++current;
            return true;
        }
        if (fail) {
            throw std::runtime_error("stream broke");
        }
        return false;
    }

private:
    int count;
    bool fail;
    int current = -1;
};

struct Heard {
    std::mutex mutex;
    std::vector<int> items;
    std::atomic<bool> ended{false};
    // Written before `ended` is set, so a reader that has seen `ended` may read it without the
    // mutex.
    std::exception_ptr error;
};

void Read(std::shared_ptr<Internal::IAsyncEnumerator<int>> source, Heard& heard) {
    // The callbacks hold `heard` by reference, so it must outlive the subscription.
    ToObservable(std::move(source))
        .Subscribe(
            [&](int item) {
                std::lock_guard lock(heard.mutex);
                heard.items.push_back(item);
            },
            [&](std::exception_ptr e) {
                heard.error = e;
                heard.ended = true;
            },
            [&] { heard.ended = true; });
    // Waits for at least 500 × 2 ms, about a second, before giving up; the tests then find `ended`
    // still false.
    for (int i = 0; i < 500 && !heard.ended; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

TEST(ToObservable, EveryItemReachesTheSubscriber) {
    Heard all;
    Read(std::make_shared<Items>(50, false), all);
    ASSERT_TRUE(all.ended);
    EXPECT_EQ(all.items.size(), 50u) << "items read at once are not lost";
    EXPECT_EQ(all.items.front(), 0);
    EXPECT_FALSE(all.error);

    Heard none;
    Read(std::make_shared<Items>(0, false), none);
    EXPECT_TRUE(none.ended);
    EXPECT_TRUE(none.items.empty());

    Heard broken;
    Read(std::make_shared<Items>(2, true), broken);
    EXPECT_TRUE(broken.error);
    EXPECT_EQ(broken.items.size(), 2u);
}

TEST(LoaderUtilities, FlagsAndSingles) {
    using namespace ExtensionMethods;
    EXPECT_TRUE(HasFlag(6, 2));
    // All bits of the flag are required: 6 & 3 is 2, not 3. A flag of 0 asks for nothing and is
    // therefore always present.
    EXPECT_FALSE(HasFlag(6, 3));
    EXPECT_TRUE(HasFlag(6, 0));
    // Bit 40 would be lost if a helper narrowed its arguments to 32 bits.
    const std::int64_t high = std::int64_t(1) << 40;
    EXPECT_TRUE(HasFlag(high | 4, high));
    EXPECT_FALSE(HasFlag(std::int64_t(4), high));
    EXPECT_EQ(SetFlag(high, std::int64_t(1)), high + 1);
    EXPECT_EQ(UnsetFlag(7, 2), 5);
    // 5 is 101 and 3 is 011 in binary; flipping gives 110, which is 6.
    EXPECT_EQ(FlipFlag(5, 3), 6);
    auto once = ToSingleEnumerable(std::string("a"));
    EXPECT_EQ(once, std::vector<std::string>{"a"});
    EXPECT_EQ(once, std::vector<std::string>{"a"}) << "the same each time it is read";
    // The path must be that of the calling file, not of the header that declares the helper.
    EXPECT_NE(Internal::CallerInfo::FilePath().find("LoaderUtilitiesTest.cpp"), std::string_view::npos);
}

} // namespace
} // namespace zorvan

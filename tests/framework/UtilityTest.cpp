/*
 * Tests the clock, countdown, calendar and text helpers of Utility against a device clock that the
 * fixture controls. Step moves that clock and the world's clock together; changing device alone
 * imitates a clock that jumps. Utility reads the time once per frame, so after a change of clock
 * or offset a frame must run before the new value shows. The offset and the clock source are
 * shared static state, which is why the fixture resets both around each test.
 */
#include "framework/Utility.h"

#include "TimeZone.h"
#include "WorldFixture.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// The device clock held in the test's hand; restored, with the offset, afterwards.
struct UtilityTest : testing::WorldFixture {
    DateTime device = *DateTime::FromParts(2024, 3, 4, 1, 0, 0, 0, DateTimeKind::Utc); // Monday 10:00 in Japan

    void SetUp() override {
        WorldFixture::SetUp();
        // The function refers to this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        Utility::SetDeviceClock([this] { return device; });
        Utility::offsetTime = 0;
    }
    void TearDown() override {
        Utility::SetDeviceClock({});
        Utility::offsetTime = 0;
        WorldFixture::TearDown();
    }
    std::int64_t DeviceSeconds() const { return (device - DateTime::UnixEpoch()).WholeSeconds(); }
    // Moves both clocks by the same amount and runs one frame. The device clock takes whole
    // milliseconds, so finer fractions are cut off.
    void Step(double seconds) {
        device = device + TimeSpan::FromMilliseconds(static_cast<std::int64_t>(seconds * 1000));
        Frames(1, seconds);
    }
};

TEST_F(UtilityTest, CountdownsFollowTheServerWhenTheDeviceIsAnHourOff) {
    // The server is an hour ahead of the device.
    const std::int64_t server = DeviceSeconds() + 3600;
    // Server time minus device time. It is stored directly here, whereas the next test goes
    // through SetServerOffset.
    Utility::offsetTime = Utility::CalTimeOffset(server);
    EXPECT_EQ(Utility::offsetTime, 3600);
    Frames();
    EXPECT_EQ(Utility::GetClientTimeStamp(), server);
    EXPECT_EQ(Utility::GetCurrentTimeStamp(), server);
    EXPECT_EQ(Utility::GetClientUTCTime(), device.AddSeconds(3600));
    // Measuring again after another login gives the same offset, not the remainder.
    EXPECT_EQ(Utility::CalTimeOffset(server), 3600);

    std::vector<std::int64_t> updates;
    int completions = 0;
    // The end time is in server seconds. Nothing is reported on subscribing: the first update
    // comes with the first frame.
    Disposable countdown = Utility::CountDown(
        server + 3, [&](std::int64_t left) { updates.push_back(left); }, [&] { ++completions; });
    for (int i = 0; i < 10; ++i) {
        Step(0.5);
    }
    // Seconds are whole, so after 0.5 s the clock still reads server + 0 and 3 are left; at 1.0
    // and 1.5 s it is 2, and at 3.0 and 3.5 s it is 0. From 4.0 s on the end has passed and
    // updates stop.
    EXPECT_EQ(updates, (std::vector<std::int64_t>{3, 2, 2, 1, 1, 0, 0})) << "0 lasts the whole last second";
    // The completion callback ran twice for one countdown, so a callback given here must bear
    // being repeated.
    EXPECT_EQ(completions, 2);
    countdown.Dispose();

    // A stall of several seconds skips 0: the countdown still completes, once, as it stops.
    updates.clear();
    completions = 0;
    Disposable stalled = Utility::CountDown(
        Utility::GetClientTimeStamp() + 2, [&](std::int64_t left) { updates.push_back(left); }, [&] { ++completions; });
    Step(0.5);
    // Half a second in, 2 were left; now 4.5 s have gone by and the end is passed, so no further
    // number is reported.
    Step(4);
    Step(0.5);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(completions, 1);
    stalled.Dispose();

    updates.clear();
    // An end that has already passed gives no update at all, not even a 0 or a negative number.
    Disposable past = Utility::CountDown(server - 1, [&](std::int64_t left) { updates.push_back(left); }, {});
    Step(0.5);
    EXPECT_TRUE(updates.empty());
    past.Dispose();
}

TEST_F(UtilityTest, TheDevicesClockMovedAfterTheLastCallMovesNoCountdown) {
    const std::int64_t server = DeviceSeconds() + 3600;
    // An offset set this way must survive later changes of the device clock, which the rest of the
    // test checks.
    Utility::SetServerOffset(Utility::CalTimeOffset(server));
    Frames();
    std::vector<std::int64_t> updates;
    Disposable countdown = Utility::CountDown(server + 5400, [&](std::int64_t left) { updates.push_back(left); }, {});
    Step(1);
    // The player sets the device 5396 s ahead, then two hours behind: the countdown runs on by elapsed time.
    Utility::SetDeviceClockShift(5396);
    Step(1);
    EXPECT_EQ(Utility::GetClientTimeStamp(), server + 2);
    Utility::SetDeviceClockShift(-7200);
    Step(1);
    EXPECT_EQ(updates, (std::vector<std::int64_t>{5399, 5398, 5397}));
    // The shift is held inside Utility and does not touch the device field, which has moved by the
    // three steps alone.
    EXPECT_EQ(Utility::GetClientUTCTime(), device.AddSeconds(3600));
    // It was 11:00 in Japan by the server's clock, so 13 hours were left, less the 3 seconds
    // stepped since.
    EXPECT_EQ(Utility::RemainTime(Utility::eRemainTimeType::NextDay), TimeSpan::FromSeconds(13 * 3600 - 3))
        << "the day ends by the server's clock";
    // The device now reads 7200 s too early on top of the original 3600, so the correction it
    // needs has grown to 10800.
    EXPECT_EQ(Utility::ServerOffsetNow(), 3600 + 7200);
    // An answer that tells the server's time finds the clock right and keeps it.
    Utility::SetServerOffset(Utility::CalTimeOffset(server + 3));
    Frames();
    EXPECT_EQ(Utility::GetClientTimeStamp(), server + 3);
    // Time that passes while the device sleeps counts.
    Utility::PassTime(600);
    Step(1);
    // 3 s before the sleep, 600 asleep and 1 after make 604, leaving 4796.
    EXPECT_EQ(updates.back(), 5400 - 604);
    countdown.Dispose();
}

TEST_F(UtilityTest, OneReadPerFrame) {
    Frames();
    std::int64_t first = Utility::GetClientTimeStamp();
    // Moves the clock without a frame, so the value already read must stand.
    device = device.AddSeconds(5);
    EXPECT_EQ(Utility::GetClientTimeStamp(), first) << "same frame, same value";
    Frames();
    EXPECT_EQ(Utility::GetClientTimeStamp(), first + 5);
}

TEST_F(UtilityTest, JapanTimeCalendar) {
    // Monday 10:00 in Japan: the next Monday midnight is 6 days 14 hours away, the next midnight 14 hours.
    EXPECT_EQ(Utility::RemainTime(Utility::eRemainTimeType::NextWeek), TimeSpan::FromHours(6 * 24 + 14));
    EXPECT_EQ(Utility::RemainTime(Utility::eRemainTimeType::NextDay), TimeSpan::FromHours(14));
    // A value outside the enum gives a zero span, not an error.
    EXPECT_EQ(Utility::RemainTime(static_cast<Utility::eRemainTimeType>(7)), TimeSpan());
    // Days run from Monday as 1 to Sunday as 7, so Sunday is not 0.
    EXPECT_EQ(Utility::GetDayOfWeek(), 1);
    device = *DateTime::FromParts(2024, 3, 3, 1, 0, 0, 0, DateTimeKind::Utc);
    Frames();
    EXPECT_EQ(Utility::GetDayOfWeek(), 7) << "Sunday";
    EXPECT_EQ(Utility::RemainTime(Utility::eRemainTimeType::NextWeek), TimeSpan::FromHours(14));

    EXPECT_TRUE(Utility::IsInPeriod("", ""));
    EXPECT_TRUE(Utility::IsInPeriod("2024/03/03 09:00:00", "2024/03/03 11:00:00"));
    EXPECT_FALSE(Utility::IsInPeriod("2024/03/03 11:00:00", "2024/03/03 09:00:00"));
    // The time is exactly 10:00:00, so this also shows that the end of a period is inclusive.
    EXPECT_TRUE(Utility::IsInPeriod("garbage", "2024/03/03 10:00:00")) << "an unreadable start is the earliest";
    // The start is inclusive too; one second later is not yet reached.
    EXPECT_TRUE(Utility::IsAfterStartTime("2024/03/03 10:00:00"));
    EXPECT_FALSE(Utility::IsAfterStartTime("2024/03/03 10:00:01"));
    Utility::offsetTime = 1;
    Frames();
    EXPECT_TRUE(Utility::IsAfterStartTime("2024/03/03 10:00:01")) << "periods follow the corrected clock";
}

TEST(Utility, Texts) {
    EXPECT_EQ(Utility::LongToLongTimeString(3909), "01:05:09");
    // Hours are not wrapped into days: 360000 / 3600 is 100, and the field grows to three digits.
    EXPECT_EQ(Utility::LongToLongTimeString(360000), "100:00:00");
    EXPECT_EQ(Utility::LongToTimeSpanString(3599), "1時間以内");
    EXPECT_EQ(Utility::LongToTimeSpanString(7200), "2時間前");
    EXPECT_EQ(Utility::LongToTimeSpanString(3 * 86400), "3日前");
    // Whole days are counted, as in 3 above, but the text stops at 99.
    EXPECT_EQ(Utility::LongToTimeSpanString(100 * 86400), "99日前以上");
    EXPECT_EQ(Utility::GetRemainingTimeString(TimeSpan::FromSeconds(59 * 60 + 5)), "59分5秒");
    EXPECT_EQ(Utility::GetRemainingTimeString(TimeSpan::FromDays(2)), "2日");
    // 125 minutes are 2 hours and 5 minutes; units that are zero are left out, as in the two days
    // above.
    EXPECT_EQ(Utility::GetRemainingTimeString(TimeSpan::FromMinutes(125)), "2時間5分");
    // Packs the first four characters with the first in the lowest byte: a is 0x61 and d, 0x64,
    // ends up on top. The rest of the text is ignored, and fewer than four characters throw.
    EXPECT_EQ(Utility::GenerateIntId("abcd-ef"), 0x64636261);
    EXPECT_THROW(Utility::GenerateIntId("abc"), std::invalid_argument);
}

TEST(Utility, ConversionsInAZoneAheadOfUtc) {
    // POSIX zone texts count westward, so -9 means nine hours ahead of UTC.
    testing::TimeZone zone("JST-9");
    DateTime utc = *DateTime::FromParts(2019, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(Utility::ToTimeStamp(utc), 1546300800);
    EXPECT_EQ(Utility::ToTimeStamp(utc.ToLocalTime()), 1546300800);
    // Counts the local wall clock as if it were UTC, hence nine hours more than the true timestamp
    // above.
    EXPECT_EQ(Utility::ToLocalTimeStamp(utc.ToLocalTime()), 1546300800 + 9 * 3600);
    EXPECT_EQ(Utility::TimestampToUTC(1546300800), utc);
    EXPECT_EQ(Utility::TimeStampToLocalTime(1546300800).Hour(), 9);
    EXPECT_EQ(Utility::LocalToJST(utc.ToLocalTime()), utc + TimeSpan::FromHours(9));
    EXPECT_EQ(Utility::JSTtoUTC(utc + TimeSpan::FromHours(9)), utc);
}

} // namespace
} // namespace zorvan

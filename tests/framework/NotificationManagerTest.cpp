/*
 * Drives the notification manager by taking focus from the world and giving it back: losing focus
 * schedules notifications, regaining it clears them. The device clock and the player's state are
 * read from the fixture through callbacks, so a test changes `device` or `state` and then triggers
 * the focus change.
 */
#include "framework/NotificationManager.h"

#include "TimeZone.h"
#include "WorldFixture.h"
#include "framework/InitPhase.h"
#include "framework/Utility.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct NotificationManagerTest : testing::WorldFixture {
    // The zone is pinned so that local time equals the device clock and the night checks do not
    // depend on the machine.
    testing::TimeZone zone{"UTC0"};
    DateTime device = *DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
    NotificationState state;
    NotificationManager* manager = nullptr;

    std::int64_t Now() const { return (device - DateTime::UnixEpoch()).WholeSeconds(); }

    void SetUp() override {
        WorldFixture::SetUp();
        Utility::SetDeviceClock([this] { return device; });
        NotificationManager::SetStateSource([this] { return state; });
        state.ap = {95, 100, Now() - 100, "スタミナ"};
        state.sp = {50, 50, Now(), "SP"};
        manager = &world.CreateObject("Notifications").AddComponent<NotificationManager>();
        manager->isAllowPushAP = manager->isAllowPushSP = manager->isAllowPushExpedition = true;
        InitPhase::Set(eInitPhase::Final);
        Frames();
    }
    void TearDown() override {
        // The manager goes first, while its clock and state source still exist. Both callbacks
        // capture this fixture and so must be replaced before it is gone.
        world.Destroy(manager->GetObject());
        Frames();
        InitPhase::Set(eInitPhase::Phase0);
        NotificationManager::SetStateSource({});
        Utility::SetDeviceClock({});
        WorldFixture::TearDown();
    }
    const std::vector<LocalNotification>& Scheduled() { return manager->Service().Scheduled(); }
};

TEST_F(NotificationManagerTest, ApFiveShortUpdatedAHundredSecondsAgo) {
    EXPECT_EQ(manager->Service().RegisteredTypes(), 7);
    world.SetFocused(false);
    ASSERT_EQ(Scheduled().size(), 1u) << "SP is full";
    // Five missing points at 240 s each take 1,200 s, of which 100 have already passed.
    EXPECT_EQ(Scheduled()[0].fireDate, device.ToLocalTime().AddSeconds(1100));
    EXPECT_EQ(Scheduled()[0].title, "スタミナが全回復しました");
    EXPECT_EQ(Scheduled()[0].body, std::nullopt);
    EXPECT_EQ(Scheduled()[0].largeIcon, "AppIcon.png");
    EXPECT_TRUE(manager->scheduled);

    world.SetFocused(false);
    EXPECT_EQ(Scheduled().size(), 1u) << "nothing new without regaining focus first";
    world.SetFocused(true);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(manager->scheduled);
}

TEST_F(NotificationManagerTest, NightRule) {
    // 1,100 s from 23:50 is 00:08:20.
    device = *DateTime::FromParts(2024, 5, 1, 23, 50, 0, 0, DateTimeKind::Utc);
    // The update time has to move with the clock. Left at its noon value, the five points would
    // long have been regained and nothing would be due, whatever the night rule says.
    state.ap.lastUpdate = Now() - 100;
    Frames();
    world.SetFocused(false);
    EXPECT_TRUE(Scheduled().empty());
    world.SetFocused(true);
    manager->stopPushAtNight = false;
    world.SetFocused(false);
    EXPECT_EQ(Scheduled().size(), 1u);
    // 18,540 s is 05:09, still night; 22,200 s is 06:10, night no more.
    EXPECT_TRUE(NotificationManager::IsInNight(5 * 3600 + 60 * 9));
    EXPECT_FALSE(NotificationManager::IsInNight(6 * 3600 + 60 * 10));
}

TEST_F(NotificationManagerTest, ExpeditionsAndSwitches) {
    // Two of the four lie ahead and are scheduled. The one that ended 5 s ago and the one with
    // time 0 are skipped, while an empty name is accepted and leaves a gap in the text.
    state.expeditions = {{Now() + 600, "南方偵察"}, {Now() - 5, "帰還済み"}, {0, "待機"}, {Now() + 60, ""}};
    manager->isAllowPushAP = false;
    world.SetFocused(false);
    ASSERT_EQ(Scheduled().size(), 2u);
    EXPECT_EQ(Scheduled()[0].title, "遠征から帰還しました");
    EXPECT_EQ(Scheduled()[0].body, "遠征- 南方偵察 -から帰還しました");
    EXPECT_EQ(Scheduled()[0].fireDate, device.ToLocalTime().AddSeconds(600));
    EXPECT_EQ(Scheduled()[1].body, "遠征-  -から帰還しました");
}

TEST_F(NotificationManagerTest, NothingBeforeTheGameRuns) {
    InitPhase::Set(eInitPhase::Phase2);
    world.SetFocused(false);
    EXPECT_TRUE(Scheduled().empty());
    EXPECT_FALSE(manager->scheduled);
    InitPhase::Set(eInitPhase::Final);
    world.SetFocused(true);
}

} // namespace
} // namespace zorvan

/*
 * Exercises the local notification, location, social login and tracking services through their
 * public calls and checks what each one records, returns or logs. Sign-in results arrive through
 * MainQueue, so a test has to drain it before it looks at them. The login's store and the log's
 * sink and level are static settings shared by the whole process, so the tests that change them
 * put them back at the end. A sealed file and its key file in a temporary folder carry the account
 * from one PreferenceStore to the next.
 */
#include "core/Log.h"
#include "core/MainQueue.h"
#include "core/TempFolder.h"
#include "platform/LocalNotifications.h"
#include "platform/LocationService.h"
#include "platform/PreferenceStore.h"
#include "platform/SocialLogin.h"
#include "platform/Tracking.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zorvan {
namespace {

TEST(LocalNotifications, RecordsWhatIsScheduledUntilCancelled) {
    LocalNotifications service;
    // The three flags add up to 7, which the service must return whole.
    service.Register(1 | 2 | 4);
    EXPECT_EQ(service.RegisteredTypes(), 7);
    DateTime at = *DateTime::FromParts(2024, 3, 1, 12, 18, 20, 0, DateTimeKind::Local);
    // The third value is the body, which may be absent, as it is here.
    service.Schedule({at, "行動力が全回復しました", std::nullopt, "AppIcon.png"});
    service.Schedule({at.AddSeconds(60), "遠征から帰還しました", "遠征- 北方 -から帰還しました", "AppIcon.png"});
    ASSERT_EQ(service.Scheduled().size(), 2u);
    EXPECT_EQ(service.Scheduled()[0].fireDate, at);
    EXPECT_EQ(service.Scheduled()[1].body, "遠征- 北方 -から帰還しました");
    service.CancelAll();
    EXPECT_TRUE(service.Scheduled().empty());
}

TEST(LocationService, GivesTheConfiguredPositionOrFails) {
    LocationService location;
    // Nothing has been configured yet, so Start ends in Failed and there is no fix.
    location.Start(1000, 1000);
    EXPECT_EQ(location.CurrentStatus(), LocationService::Status::Failed);
    EXPECT_FALSE(location.LastFix());

    // Spaces around the numbers are accepted. The position is set before Start, which then has a
    // fix at once.
    location.Configure(LocationService::Parse(" 35.68, 139.76 "));
    location.Start(1000, 1000);
    EXPECT_EQ(location.CurrentStatus(), LocationService::Status::Running);
    ASSERT_TRUE(location.LastFix());
    EXPECT_DOUBLE_EQ(location.LastFix()->latitude, 35.68);
    EXPECT_DOUBLE_EQ(location.LastFix()->longitude, 139.76);
    location.Stop();
    EXPECT_FALSE(location.LastFix());

    // Among these are a lone number, words, a latitude above 90, a longitude above 180 and a third
    // part.
    for (const char* bad : {"", "35.68", "north,east", "91,0", "0,181", "1,2,3"}) {
        EXPECT_FALSE(LocationService::Parse(bad)) << bad;
    }
}

TEST(SocialLogin, SaysPlainlyThatItIsUnavailableWithoutAStore) {
    SocialLogin::SetStore(nullptr);
    SocialLogin login;
    login.Initialize();
    EXPECT_FALSE(login.IsSignedIn());
    // Starts with no value, so that a callback that has not run differs from one that ran with an
    // empty text.
    std::optional<std::string> error;
    // Starts true, so only the callback can make it false.
    bool gotSession = true;
    login.SignIn([&](std::optional<SocialSession> session, std::string text) {
        gotSession = session.has_value();
        error = text;
    });
    EXPECT_FALSE(error); // only on the game thread's next drain
    MainQueue::Instance().Drain();
    EXPECT_FALSE(gotSession);
    EXPECT_EQ(error, SocialLogin::UnavailableText);
}

TEST(SocialLogin, SignsInToTheSameLocalAccountAndKeepsItSealed) {
    testing::TempFolder folder;
    std::optional<SocialSession> first;
    {
        // Lives in its own block so that the second half starts from the files alone, with a new
        // store object. Sign-in is given this store's address, so another store must be set before
        // the login is used after the block.
        PreferenceStore store = PreferenceStore::OpenProtected(folder / "account.sealed", folder / "install.key");
        SocialLogin::SetStore(&store);
        SocialLogin login;
        login.SignIn([&](std::optional<SocialSession> session, std::string error) {
            EXPECT_EQ(error, "");
            first = session;
        });
        MainQueue::Instance().Drain();
        ASSERT_TRUE(first);
        EXPECT_FALSE(first->userId.empty());
        EXPECT_EQ(first->token.size(), 64u);
        EXPECT_NE(first->token, first->tokenSecret);
        EXPECT_TRUE(login.IsSignedIn());
        // Ends the session but does not forget the account: the sign-in further down must return
        // the same user and tokens.
        login.SignOut();
        EXPECT_FALSE(login.IsSignedIn());
        EXPECT_FALSE(login.CurrentSession());
    }
    std::ifstream sealed(folder / "account.sealed", std::ios::binary);
    std::string disk((std::istreambuf_iterator<char>(sealed)), std::istreambuf_iterator<char>());
    // The raw bytes on disk must not contain the token as plain text.
    EXPECT_EQ(disk.find(first->token), std::string::npos);

    PreferenceStore again = PreferenceStore::OpenProtected(folder / "account.sealed", folder / "install.key");
    SocialLogin::SetStore(&again);
    SocialLogin login;
    std::optional<SocialSession> second;
    login.SignIn([&](std::optional<SocialSession> session, std::string) { second = session; });
    MainQueue::Instance().Drain();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->userId, first->userId);
    EXPECT_EQ(second->token, first->token);
    EXPECT_EQ(second->tokenSecret, first->tokenSecret);
    // Clears the static pointer before `again` is destroyed.
    SocialLogin::SetStore(nullptr);
}

TEST(Tracking, NeverLogsTheKey) {
    std::vector<std::string> lines;
    // Lets through debug lines too, which the Info level would hold back.
    Log::SetLevel(LogLevel::Debug);
    Log::SetSink([&](LogLevel, std::string_view text) { lines.emplace_back(text); });
    Tracking tracking;
    tracking.Start(12345, "0123456789abcdef0123456789abcdef");
    tracking.TrackPayment("com.zorvan.gem60", 1, "JPY", 120);
    // The sink writes to a local vector, so it must be removed before the test returns.
    Log::SetSink({});
    Log::SetLevel(LogLevel::Info);
    EXPECT_FALSE(tracking.IsAvailable());
    // With no lines the loop below would check nothing and still pass.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        // Looks for 16 characters of the 32. The key repeats them, so a line with either half of
        // it fails too.
        EXPECT_EQ(line.find("0123456789abcdef"), std::string::npos) << line;
    }
}

} // namespace
} // namespace zorvan

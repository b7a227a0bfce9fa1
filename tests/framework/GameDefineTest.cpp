/*
 * Checks how settings turn into CDN, server, store and sound addresses. GameDefine keeps its
 * settings and the chosen node globally, so each test starts by configuring it again from the same
 * base set, changed where the case needs it.
 */
#include "framework/GameDefine.h"

#include "core/SafePath.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// The first node ends in a slash and the second does not, yet both are expected without one.
// ServerHost carries no port; the tests expect 50051 to be added.
MemorySettings Nodes() {
    return {{"CdnNode0", "https://cdn0.test/"},
            {"CdnNode1", "https://cdn1.test"},
            {"NoticeHost", "https://notice.test"},
            {"ServerHost", "game.test"},
            {"ReviewServerHost", "review.test"},
            {"AppVersion", "1.2.0"},
            {"AppIdentifier", "jp.zorvan.client"},
            {"StoreUrl", "https://store.test/zorvan"},
            {"AmazonStoreUrl", "https://amazon.test/zorvan"},
            {"PersistentDataPath", "/data/zorvan"}};
}

TEST(GameDefine, ContentNodesAlternateAndWrap) {
    GameDefine::Configure(Nodes());
    EXPECT_EQ(GameDefine::CDN(), "https://cdn0.test");
    GameDefine::SwitchCDN();
    EXPECT_EQ(GameDefine::CDNIndex(), 1);
    GameDefine::SwitchCDN();
    EXPECT_EQ(GameDefine::CDNIndex(), 0);
    // The index wraps over the two nodes: 3 leaves a remainder of 1, the second node.
    GameDefine::SwitchCDN(3);
    EXPECT_EQ(GameDefine::CDN(), "https://cdn1.test");
    // A stored index below 0 still names a node.
    GameDefine::SwitchCDN(-1);
    // In C++ -1 % 2 is -1, so a bare remainder would not give a usable index here.
    EXPECT_EQ(GameDefine::CDNIndex(), 1);
}

TEST(GameDefine, Addresses) {
    GameDefine::Configure(Nodes());
    EXPECT_EQ(GameDefine::ServerAddress(), "game.test:50051");
    EXPECT_TRUE(GameDefine::IsReview("review.test:50051"));
    EXPECT_FALSE(GameDefine::IsReview(GameDefine::ServerAddress()));
    EXPECT_EQ(GameDefine::MasterDataUrl("12"), "https://cdn0.test/Master/Production/12/ZorvanMasterData.db");
    EXPECT_EQ(GameDefine::BundleRoot(), "https://cdn0.test/Bundle/Production/1.2.0/Android");
    // The stamp is the time in whole minutes: 1,000,000,019 / 60 rounds down to 16,666,666, and
    // one second later the division gives exactly 16,666,667. The address therefore stays the same
    // for a minute at a time.
    EXPECT_EQ(GameDefine::ManifestUrl(1'000'000'019), GameDefine::BundleRoot() + "/Parcels?t=16666666");
    EXPECT_EQ(GameDefine::ManifestUrl(1'000'000'020), GameDefine::BundleRoot() + "/Parcels?t=16666667");
    EXPECT_EQ(GameDefine::StoryUrl(), GameDefine::BundleRoot() + "/story");
    // Without a version the given time fills `v`; with one, as in the next check, the time is
    // ignored.
    EXPECT_EQ(GameDefine::SoundDataUrl("a.acb", std::nullopt, 1'700'000'000),
              "https://cdn0.test/Sound/a.acb?v=1700000000");
    EXPECT_EQ(GameDefine::SoundDataUrl("Voice/1001.acb", "3", 0), "https://cdn0.test/Sound/Voice/1001.acb?v=3");
    EXPECT_EQ(GameDefine::MaintenanceUrl(77), "https://notice.test/maintenance.txt?t=77");
    EXPECT_EQ(GameDefine::ReviewUrl(77), "https://notice.test/review_android.txt?t=77");
    EXPECT_EQ(GameDefine::AppUrl(), "https://store.test/zorvan");

    // Text from downloaded data cannot leave the path it is put into.
    EXPECT_EQ(GameDefine::MasterDataUrl("../12?x"),
              "https://cdn0.test/Master/Production/..%2F12%3Fx/ZorvanMasterData.db");
    // A sound name may hold folders, so its slashes stay and the dot segments are escaped instead.
    // The `&` and `=` of the version are escaped so that they cannot add a query field.
    EXPECT_EQ(GameDefine::SoundDataUrl("../../Bundle/x y", "1&t=2", 0),
              "https://cdn0.test/Sound/%2E%2E/%2E%2E/Bundle/x%20y?v=1%26t%3D2");

    MemorySettings override = Nodes();
    override.Set("MasterDataRoot", "https://master.test/");
    override.Set("Environment", "QA");
    GameDefine::Configure(override);
    // The override replaces the node together with its Master folder, and Environment supplies the
    // next folder.
    EXPECT_EQ(GameDefine::MasterDataUrl("5"), "https://master.test/QA/5/ZorvanMasterData.db");
    EXPECT_FALSE(GameDefine::IsProduction());
}

TEST(GameDefine, AmazonBuilds) {
    MemorySettings amazon = Nodes();
    amazon.Set("TrackingAppId", "111");
    amazon.Set("TrackingAppKey", "0123456789abcdef0123456789abcdef");
    amazon.Set("AmazonTrackingAppId", "222");
    amazon.Set("AmazonTrackingAppKey", "fedcba9876543210fedcba9876543210");
    GameDefine::Configure(amazon);
    // The Amazon pair is already set here but ignored, because the choice follows AppIdentifier,
    // the one setting changed below.
    EXPECT_EQ(GameDefine::TrackingAppId(), "111");
    EXPECT_EQ(GameDefine::TrackingAppKey(), "0123456789abcdef0123456789abcdef");
    amazon.Set("AppIdentifier", "jp.zorvan.amazon");
    GameDefine::Configure(amazon);
    EXPECT_TRUE(GameDefine::IsAmazon());
    EXPECT_EQ(GameDefine::ReviewPostfix(), "amazon");
    EXPECT_EQ(GameDefine::AppUrl(), "https://amazon.test/zorvan");
    EXPECT_EQ(GameDefine::TrackingAppId(), "222") << "the Amazon store's own pair";
    EXPECT_EQ(GameDefine::TrackingAppKey(), "fedcba9876543210fedcba9876543210");
}

TEST(GameDefine, SoundFilesStayInTheSoundFolder) {
    GameDefine::Configure(Nodes());
    EXPECT_EQ(GameDefine::SoundSavePath("Voice/1001.acb"), "/data/zorvan/Sound/Voice/1001.acb");
    // The names cover an empty one, climbing at the start and after a folder, an absolute path, a
    // drive letter, backslashes and an empty segment. Each must give no path at all rather than a
    // corrected one.
    for (std::string_view bad : {"", "../x.acb", "Voice/../../x", "/etc/passwd", "C:\\x", "a\\..\\..\\b", "a//b"}) {
        EXPECT_EQ(GameDefine::SoundSavePath(bad), std::nullopt) << bad;
    }
}

} // namespace
} // namespace zorvan

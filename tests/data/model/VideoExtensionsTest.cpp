#include "data/model/VideoExtensions.h"

#include "core/Log.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"
#include "support/TinyClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace zorvan {
namespace {

struct VideoExtensionsTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    VideoPlayer& player = world.CreateObject("Video").AddComponent<VideoPlayer>();

    void SetUp() override {
        ASSERT_FALSE(testing::TinyClip().empty()) << "the clip tool failed";
        Log::ResetErrorCount();
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }
    /// Runs frames, with a breath of real time for the decoder, until `done` or a frame limit.
    template <typename F>
    bool RunUntil(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.RunFrame();
        }
        return done();
    }
};

// The end is seen once the clip, prepared first, has played through; the prepared notice comes before the start.
TEST_F(VideoExtensionsTest, PlaysAPreparedClipAndEndsWithIt) {
    EXPECT_TRUE(ExtensionMethods::IsPlayingStopped(nullptr)) << "no player counts as stopped";
    EXPECT_FALSE(ExtensionMethods::IsPlayingStopped(&player)) << "a player that is not prepared is not stopped";

    int prepared = 0;
    bool playingWhenPrepared = true;
    int ends = 0;
    bool completed = false;
    Disposable watch = ExtensionMethods::PlayAndObserveEnd(player, VideoClip::FromFile(testing::TinyClip()), true, [&] {
                           ++prepared;
                           playingWhenPrepared = player.IsPlaying();
                       }).Subscribe([&](const Signal&) { ++ends; }, nullptr, [&] { completed = true; });
    EXPECT_FALSE(player.IsPlaying()) << "asked to prepare, it does not play yet";
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_EQ(prepared, 1);
    EXPECT_FALSE(playingWhenPrepared);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player.Frame(), 9) << "it ends after the last picture";
    EXPECT_TRUE(ExtensionMethods::IsPlayingStopped(&player));

    // Played again without preparing: the old listener is gone, so nothing is called twice.
    ends = 0;
    completed = false;
    Disposable again = ExtensionMethods::PlayAndObserveEnd(player, VideoClip::FromFile(testing::TinyClip()), false)
                           .Subscribe([&](const Signal&) { ++ends; }, nullptr, [&] { completed = true; });
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return completed; }));
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(ends, 1);
}

// Leaving before the clip is prepared drops the listener: the player is not started by it.
TEST_F(VideoExtensionsTest, LeavingEarlyDropsThePreparedListener) {
    bool called = false;
    Disposable watch = ExtensionMethods::PlayAndObserveEnd(player, VideoClip::FromFile(testing::TinyClip()), true, [&] {
                           called = true;
                       }).Subscribe([](const Signal&) {});
    watch.Dispose();
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    world.RunFrame();
    EXPECT_FALSE(called);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
} // namespace zorvan

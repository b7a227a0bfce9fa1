/*
 * Plays a tiny clip through the video player and checks its events, frame numbers, pixels, seeks
 * and errors. Preparing, seeking and failing finish over later world frames, so tests start an
 * action and then call RunUntil, which steps the world while giving the decoders real time. A
 * Journal attached before the clip is set counts what the player reports. The error count belongs
 * to the whole process and is reset before a test relies on it.
 */
#include "engine/video/VideoPlayer.h"

#include "core/Log.h"
#include "engine/scene/World.h"
#include "support/TinyClip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

using testing::TinyClip;

struct Journal {
    int prepared = 0, started = 0, ready = 0, dropped = 0, loops = 0, seeks = 0, errors = 0;
    std::vector<int64_t> frames;
    std::string error;

    // The listeners capture this journal's address, so it must not be moved after the call.
    void Watch(VideoPlayer& player) {
        player.prepareCompleted.AddListener([this](VideoPlayer&) { ++prepared; });
        player.started.AddListener([this](VideoPlayer&) { ++started; });
        // Frame numbers are kept in the order shown, which lets a test check that playback never
        // steps back.
        player.frameReady.AddListener([this](int64_t frame) {
            ++ready;
            frames.push_back(frame);
        });
        player.frameDropped.AddListener([this](VideoPlayer&) { ++dropped; });
        player.loopPointReached.AddListener([this](VideoPlayer&) { ++loops; });
        player.seekCompleted.AddListener([this](VideoPlayer&) { ++seeks; });
        player.errorReceived.AddListener([this](const std::string& message) {
            ++errors;
            error = message;
        });
    }
};

struct VideoPlayerTest : ::testing::Test {

    ManualClock clock;
    // Declared after the clock because it is built on it; members are constructed in this order.
    World world{clock};

    void SetUp() override {
        // An empty path means there is no clip to play; a fatal failure here keeps the test body
        // from running.
        ASSERT_FALSE(TinyClip().empty()) << "the clip tool failed";
        Log::ResetErrorCount();
    }
    VideoPlayer& MakePlayer(const std::string& name = "Video") {
        return world.CreateObject(name).AddComponent<VideoPlayer>();
    }
    /// Runs 30 fps frames (with a breath of real time for the decoders) until `done` or a frame limit.
    template <typename F>
    bool RunUntil(F done, int limit = 600) {
        // The condition is tested before a frame is run, so one that already holds costs nothing,
        // and once more after the last frame. The default 600 frames are 20 s of world time but
        // little more than 1.2 s of sleeping.
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.RunFrame();
        }
        return done();
    }
};

TEST_F(VideoPlayerTest, PlaysEveryFrameOnceAndEnds) {
    VideoPlayer& player = MakePlayer();
    Journal journal;
    journal.Watch(player);
    player.SetClip(VideoClip::FromFile(TinyClip()));
    player.Prepare();
    // Prepare only starts the work; the player becomes prepared while later frames run.
    EXPECT_FALSE(player.IsPrepared());
    ASSERT_TRUE(RunUntil([&] { return player.IsPrepared(); }));
    EXPECT_EQ(journal.prepared, 1);
    // Ten pictures in one second means 0.1 s a picture, or about three world frames at 30 fps.
    EXPECT_EQ(player.FrameCount(), 10);
    EXPECT_NEAR(player.Length(), 1.0, 0.01);
    EXPECT_EQ(player.Width(), 64);
    EXPECT_EQ(journal.started, 0) << "prepared, not yet playing";

    player.Play();
    EXPECT_TRUE(player.IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(journal.started, 1);
    EXPECT_EQ(journal.loops, 1);
    // How many pictures are dropped depends on how fast the decoders are on the day, so the sum is
    // checked and not the two counts.
    EXPECT_EQ(journal.ready + journal.dropped, 10) << "each frame is shown or dropped, once";
    EXPECT_TRUE(std::is_sorted(journal.frames.begin(), journal.frames.end()));
    EXPECT_EQ(journal.frames.front(), 0);
    EXPECT_EQ(player.Frame(), 9);
    EXPECT_TRUE(player.IsPrepared()) << "a finished clip stays prepared, so that its end can be seen";

    // The last picture has the square at the right edge: orange there, deep blue at the left.
    const VideoTexture& texture = *player.targetTexture;
    ASSERT_EQ(texture.Pixels().size(), 64u * 36 * 4);
    // Four bytes a pixel, rows of 64: pixel (56, 18) starts at (18 * 64 + 56) * 4 = 4832. Pixels()
    // is asked again on each call, so the same lambda sees the cleared picture further down.
    auto pixel = [&](int x, int y) { return &texture.Pixels()[(static_cast<size_t>(y) * 64 + x) * 4]; };
    EXPECT_GT(pixel(56, 18)[0], 200);
    EXPECT_GT(pixel(56, 18)[1], 120);
    EXPECT_LT(pixel(8, 18)[0], 40);
    EXPECT_EQ(pixel(8, 18)[3], 255);
    // The serial is how a change of contents shows; clearing has to raise it just as a new picture
    // would.
    uint64_t serial = texture.Serial();
    player.targetTexture->Clear();
    EXPECT_GT(player.targetTexture->Serial(), serial);
    EXPECT_EQ(pixel(56, 18)[3], 0);

    player.Play();
    ASSERT_TRUE(RunUntil([&] { return !player.IsPlaying(); }));
    EXPECT_EQ(journal.loops, 2) << "playing a finished clip plays it again";
    // Starting over from the end is not reported as a seek.
    EXPECT_EQ(journal.seeks, 0);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, LoopsPausesAndSeeks) {
    VideoPlayer& player = MakePlayer();
    Journal journal;
    journal.Watch(player);
    player.SetClip(VideoClip::FromFile(TinyClip()));
    player.SetLooping(true);
    player.Play();
    // For a looping clip the loop event marks the end of a pass while playback goes on, and
    // started is not raised again.
    ASSERT_TRUE(RunUntil([&] { return journal.loops >= 2; }));
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(journal.started, 1);

    player.Pause();
    EXPECT_TRUE(player.IsPaused());
    int64_t held = player.Frame();
    int shown = journal.ready;
    // The condition never holds, so exactly 20 frames run. That is about 0.67 s, in which an
    // unpaused clip would have moved on by some six pictures.
    RunUntil([] { return false; }, 20);
    EXPECT_EQ(player.Frame(), held);
    EXPECT_EQ(journal.ready, shown);

    // At 0.1 s a picture, 0.5 s falls on frame 5. The player is still paused here, so the new
    // picture can come only from the seek.
    player.SetTime(0.5);
    ASSERT_TRUE(RunUntil([&] { return journal.seeks == 1; }));
    EXPECT_EQ(player.Frame(), 5) << "a seek shows its picture even while paused";
    EXPECT_NEAR(player.Time(), 0.5, 1e-6);
    player.SetTime(0);
    ASSERT_TRUE(RunUntil([&] { return journal.seeks == 2; }));
    EXPECT_EQ(player.Frame(), 0);

    // Stop gives up the prepared state, unlike a clip that runs to its end, which keeps it.
    player.Stop();
    EXPECT_FALSE(player.IsPrepared());
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(VideoPlayerTest, BrokenOrMissingClipReportsAnErrorNamingIt) {
    fs::path dir = testing::ClipDir();
    std::string bytes;
    {
        std::ifstream in(TinyClip(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary streams are closed at the end of their statements, so both files are complete
    // on disk before a player opens them.
    std::ofstream(dir / "Garbage.webm", std::ios::binary) << "this is not a video at all";
    // Begins as a real clip and breaks off after 200 bytes, whereas the garbage file was never
    // one.
    std::ofstream(dir / "Cut.webm", std::ios::binary) << bytes.substr(0, 200);
    struct Case {
        std::shared_ptr<VideoClip> clip;
        std::string named;
    };
    // The four ways to fail are no file, wrong contents, a truncated file and an empty memory
    // buffer. The memory clip has no path, so its given name must turn up in the message instead.
    std::vector<Case> cases = {
        {VideoClip::FromFile((dir / "Missing.webm").string()), "Missing.webm"},
        {VideoClip::FromFile((dir / "Garbage.webm").string()), "Garbage.webm"},
        {VideoClip::FromFile((dir / "Cut.webm").string()), "Cut.webm"},
        {VideoClip::FromMemory("Videos/Empty", std::make_shared<std::string>()), "Videos/Empty"},
    };
    for (const Case& c : cases) {
        VideoPlayer& player = MakePlayer();
        Journal journal;
        journal.Watch(player);
        player.SetClip(c.clip);
        player.Play();
        // Reset after Play, so the one error expected below must be logged while the frames run.
        Log::ResetErrorCount();
        EXPECT_TRUE(RunUntil([&] { return journal.errors > 0; })) << c.named;
        EXPECT_NE(journal.error.find(c.named), std::string::npos) << journal.error;
        EXPECT_EQ(Log::ErrorCount(), 1) << c.named;
        EXPECT_FALSE(player.IsPlaying());
        EXPECT_EQ(journal.prepared, 0);
        std::string probeError;
        // Probing the clip without a player must fail too, and name the clip in its own message.
        EXPECT_FALSE(c.clip->Probe(probeError));
        EXPECT_NE(probeError.find(c.named), std::string::npos) << probeError;
        Log::ResetErrorCount();
    }
}

TEST_F(VideoPlayerTest, SevenPlayersAtOnce) {
    // One shared buffer serves the three memory clips (i = 1, 3, 5); the other four players open
    // the file.
    auto bytes = std::make_shared<std::string>();
    {
        std::ifstream in(TinyClip(), std::ios::binary);
        bytes->assign(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<VideoPlayer*> players;
    // Sized up front because the listeners hold the journals' addresses; growing the vector later
    // would move the journals away from them.
    std::vector<Journal> journals(7);
    for (int i = 0; i < 7; ++i) {
        VideoPlayer& player = MakePlayer(fmt::format("Video{}", i));
        journals[static_cast<size_t>(i)].Watch(player);
        // Some from memory, as clips that come out of an asset package.
        player.SetClip(i % 2 ? VideoClip::FromMemory("clip", bytes) : VideoClip::FromFile(TinyClip()));
        player.Play();
        players.push_back(&player);
    }
    ASSERT_TRUE(RunUntil(
        [&] { return std::none_of(players.begin(), players.end(), [](VideoPlayer* p) { return p->IsPlaying(); }); }));
    for (const Journal& journal : journals) {
        EXPECT_EQ(journal.ready + journal.dropped, 10);
        EXPECT_EQ(journal.loops, 1);
    }
}

TEST_F(VideoPlayerTest, DestroyingThePlayerInItsOwnHandlerIsSafe) {
    VideoPlayer& player = MakePlayer();
    int ready = 0;
    player.frameReady.AddListener([&](int64_t) {
        ++ready;
        // The player is used again right after Destroy, so the object has to outlive the handler
        // that asked for its destruction.
        world.Destroy(player.GetObject());
        player.Stop();
    });
    player.SetClip(VideoClip::FromFile(TinyClip()));
    player.Play();
    RunUntil([&] { return ready > 0; });
    // One more frame gives the destruction time to take effect; a count still at 1 shows that no
    // further picture was reported. The same check fails if no picture ever came.
    world.RunFrame();
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan

/*
 * Plays short sine cues through `SoundSource` on a real device output and follows status, time and
 * end reports. The fixture writes a two-cue sheet to disk, registers it and collects each reported
 * end in `ends`. Reports arrive through the main queue, so nothing shows up there until a test
 * drains it, mostly by way of `WaitFor`. Checks on the clock leave some slack, since the sound
 * runs in real time.
 */
#include "engine/audio/SoundSource.h"

#include "core/Log.h"
#include "core/MainQueue.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// The frame count is rounded down, and the default level of 0.5 peaks at about 16384, half of full
// scale.
std::shared_ptr<Wave> Sine(double seconds, double frequency = 440, double level = 0.5) {
    auto wave = std::make_shared<Wave>();
    int frames = static_cast<int>(seconds * wave->sampleRate);
    for (int i = 0; i < frames; ++i) {
        wave->samples.push_back(static_cast<int16_t>(
            std::lround(32767 * level * std::sin(2 * 3.14159265358979 * frequency * i / wave->sampleRate))));
    }
    return wave;
}

/// Plays through SDL's dummy driver, which consumes sound in real time, so waits here are real waits.
struct SoundSourceTest : ::testing::Test {
    ManualClock clock;
    // Built from `clock`, so it must be declared after it.
    World world{clock};
    SoundSource* source = nullptr;
    // Every status passed to `onEnd`, in order; a test that plays more than once clears it in
    // between.
    std::vector<SoundStatus> ends;
    fs::path dir = fs::temp_directory_path() / fmt::format("zorvan-sound-source-{}", getpid());

    void SetUp() override {
        // Must come before `Open`, since SDL reads the variable when it picks its audio driver.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(AudioEngine::Instance().Open(AudioEngine::Output::Device));
        fs::create_directories(dir);
        CueSheetContent content;
        content.bankWaves.push_back(Sine(0.15));
        content.bankWaves.push_back(Sine(0.05, 880));
        // The last number is the index into `bankWaves`: "Short" plays the 0.15 s wave and "Blip"
        // the 0.05 s one.
        content.cues.push_back({0, "Short", WaveStore::Bank, 0});
        content.cues.push_back({1, "Blip", WaveStore::Bank, 1});
        ASSERT_EQ(WriteCueSheetFiles(content, (dir / "Test.acb").string(), (dir / "Test.awb").string()), "");
        ASSERT_TRUE(
            AudioEngine::Instance().RegisterCueSheet("Test", (dir / "Test.acb").string(), (dir / "Test.awb").string()));
        source = &world.CreateObject("Speaker").AddComponent<SoundSource>();
        source->SetCueSheet("Test");
        source->onEnd = [this](SoundStatus status) { ends.push_back(status); };
        MainQueue::Instance().Drain();
    }
    void TearDown() override {
        AudioEngine::Instance().RemoveCueSheet("Test");
        AudioEngine::Instance().Close();
        // Runs what is still queued while the source and `ends`, which the callback writes to,
        // still exist.
        MainQueue::Instance().Drain();
        fs::remove_all(dir);
    }
    /// Drains the main queue, as the frame loop does, until `done` holds or `seconds` have passed.
    template <typename F>
    bool WaitFor(F done, double seconds = 2.0) {
        // The steady clock is used because a change of the system time must not stretch or cut the
        // wait.
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            MainQueue::Instance().Drain();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // One last drain and check catches a condition that came true during the final sleep.
        MainQueue::Instance().Drain();
        return done();
    }
};

TEST_F(SoundSourceTest, CuePlaysThroughToItsEndAndSaysSoOnce) {
    EXPECT_EQ(source->Status(), SoundStatus::Stop);
    source->Play("Short");
    // `Play` only prepares the sound; `Playing` comes later, so the tests wait for it.
    EXPECT_EQ(source->Status(), SoundStatus::Prep);
    EXPECT_TRUE(WaitFor([&] { return source->Status() == SoundStatus::Playing; }));
    EXPECT_TRUE(WaitFor([&] { return source->TimeMs() >= 50; }));
    EXPECT_TRUE(ends.empty());
    EXPECT_TRUE(WaitFor([&] { return !ends.empty(); }));
    EXPECT_EQ(source->Status(), SoundStatus::PlayEnd);
    EXPECT_GE(source->TimeMs(), 140);
    // A condition that never holds turns `WaitFor` into a plain pause that keeps draining, so a
    // second end report would be caught here.
    WaitFor([] { return false; }, 0.1);
    EXPECT_EQ(ends, std::vector<SoundStatus>{SoundStatus::PlayEnd});

    ends.clear();
    source->SetCue(1);
    source->Play();
    EXPECT_TRUE(WaitFor([&] { return !ends.empty(); }));
    EXPECT_EQ(ends, std::vector<SoundStatus>{SoundStatus::PlayEnd}) << "cue by id through the set cue";
}

TEST_F(SoundSourceTest, StoppedOrReplacedPlaysNeverAnnounceAnEnd) {
    source->Play("Short");
    ASSERT_TRUE(WaitFor([&] { return source->Status() == SoundStatus::Playing; }));
    source->Stop();
    EXPECT_EQ(source->Status(), SoundStatus::Stop);
    EXPECT_EQ(source->TimeMs(), 0);
    // Twice the length of the cue, so an end that was still on its way would have arrived.
    WaitFor([] { return false; }, 0.3);
    EXPECT_TRUE(ends.empty());

    source->Play("Short");
    source->Play("Blip");
    EXPECT_TRUE(WaitFor([&] { return !ends.empty(); }));
    // The first end may come from either play. Waiting on for longer than "Short" lasts gives the
    // replaced one time to report too, which would make two entries.
    WaitFor([] { return false; }, 0.25);
    EXPECT_EQ(ends, std::vector<SoundStatus>{SoundStatus::PlayEnd}) << "only the play that replaced the first";
    EXPECT_EQ(AudioEngine::Instance().Mixer().VoiceCount(), 0);
}

TEST_F(SoundSourceTest, PausedPlayHoldsItsTime) {
    source->Play("Short");
    ASSERT_TRUE(WaitFor([&] { return source->TimeMs() > 20; }));
    source->Pause(true);
    // Lets the pause take effect before the time is read; otherwise a block already being mixed
    // could still move it on.
    WaitFor([] { return false; }, 0.05);
    int64_t held = source->TimeMs();
    // Longer than the whole cue, so a sound that went on in secret would have ended by now.
    WaitFor([] { return false; }, 0.25);
    EXPECT_EQ(source->TimeMs(), held);
    EXPECT_EQ(source->Status(), SoundStatus::Playing);
    EXPECT_TRUE(ends.empty());
    source->Pause(false);
    EXPECT_TRUE(WaitFor([&] { return !ends.empty(); }));
}

TEST_F(SoundSourceTest, MissingSheetOrCueEndsInErrorAfterPlayReturns) {
    source->Play("NoSuchCue");
    EXPECT_EQ(source->Status(), SoundStatus::Error);
    // The status changes at once, but the callback is queued, so a caller's handler is not entered
    // in the middle of its own `Play` call.
    EXPECT_TRUE(ends.empty()) << "never inside Play";
    MainQueue::Instance().Drain();
    EXPECT_EQ(ends, std::vector<SoundStatus>{SoundStatus::Error});

    ends.clear();
    source->SetCueSheet("Unregistered");
    source->Play(0);
    // The order matters: the stop comes before the drain, while the error is still waiting in the
    // queue.
    source->Stop();
    MainQueue::Instance().Drain();
    EXPECT_TRUE(ends.empty()) << "a stop also silences a pending error";
    EXPECT_EQ(Log::ErrorCount(), 0) << "a missing cue is the caller's business, not an engine error";
}

TEST_F(SoundSourceTest, DestroyedSourceFallsSilent) {
    source->Play("Short");
    world.Destroy(source->GetObject());
    world.RunFrame();
    // The voice count alone would also reach zero when a 0.15 s cue runs out; the empty `ends`
    // below tells silence by destruction from a normal end.
    EXPECT_TRUE(WaitFor([] { return AudioEngine::Instance().Mixer().VoiceCount() == 0; }));
    EXPECT_TRUE(ends.empty());
}

} // namespace
} // namespace zorvan

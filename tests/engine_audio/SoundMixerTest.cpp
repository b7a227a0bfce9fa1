/*
 * Renders made-up waves straight through the mixer, with no device or engine, and checks the
 * limiter, looping, ending and the voice effect. Each test hands the mixer a `Playback`, calls
 * `Render` for a block of frames, and then reads either the samples or the progress that the mixer
 * wrote back into the `Playback`.
 */
#include "engine/audio/SoundMixer.h"

#include "core/MainQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorvan {
namespace {

// The sign flips every `period / 2` frames: a period of 48 gives 24 high samples, then 24 low. The
// period must be at least 2, or the division is by zero.
std::shared_ptr<Wave> Square(int frames, int period) {
    auto wave = std::make_shared<Wave>();
    for (int i = 0; i < frames; ++i) {
        wave->samples.push_back((i / (period / 2)) % 2 ? -32767 : 32767);
    }
    return wave;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float s : samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(SoundMixerTest, ManyLoudVoicesNeverClip) {
    SoundMixer mixer(48000);
    // All the waves start on their high half, so the first frames add up to 11 * 1.5 = 16.5 times
    // full scale.
    for (int i = 0; i < 11; ++i) {
        auto playback = std::make_shared<Playback>();
        playback->volume = 1.5f;
        mixer.Start(playback, {Square(48000, 100 + i), true});
    }
    std::vector<float> out(2 * 4800);
    for (int block = 0; block < 5; ++block) {
        mixer.Render(out.data(), 4800);
        EXPECT_LE(Peak(out), SoundMixer::ceiling);
        EXPECT_GT(Peak(out), 0.5f) << "limited, not silenced";
    }
}

TEST(SoundMixerTest, LoopsWrapAndOneShotsEnd) {
    SoundMixer mixer(48000);
    auto looping = std::make_shared<Playback>();
    auto once = std::make_shared<Playback>();
    mixer.Start(looping, {Square(480, 48), true, 100, 300, true});
    mixer.Start(once, {Square(480, 48), false, 0, 0, true});
    // Two floats for each frame, left and right.
    std::vector<float> out(2 * 2000);
    mixer.Render(out.data(), 2000);
    EXPECT_EQ(looping->status.load(), SoundStatus::Playing);
    EXPECT_EQ(once->status.load(), SoundStatus::PlayEnd);
    // The one-shot stops counting at its 480 frames, while the looping voice counts all 2000
    // rendered ones, wraps included.
    EXPECT_EQ(once->playedFrames.load(), 480);
    EXPECT_EQ(looping->playedFrames.load(), 2000);
    EXPECT_EQ(mixer.VoiceCount(), 1);
    MainQueue::Instance().Drain();
}

TEST(SoundMixerTest, VoiceEffectNarrowsTheBand) {
    // A low hum mostly disappears through the radio effect; the plain voice keeps it.
    auto hum = std::make_shared<Wave>();
    // One period of 80 Hz is 600 frames, so the wave holds 80 whole periods and loops without a
    // jump.
    for (int i = 0; i < 48000; ++i) {
        hum->samples.push_back(static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 80 * i / 48000.0)));
    }
    auto level = [&](float effect) {
        SoundMixer mixer(48000);
        auto playback = std::make_shared<Playback>();
        playback->effect = effect;
        mixer.Start(playback, {hum, true, 0, 0, true});
        std::vector<float> out(2 * 9600);
        mixer.Render(out.data(), 9600);
        // The second block overwrites the first, so the peak leaves out the first 0.2 s, in which
        // the effect may still be settling.
        mixer.Render(out.data(), 9600);
        return Peak(out);
    };
    EXPECT_LT(level(1.0f), level(0.0f) * 0.3f);
}

} // namespace
} // namespace zorvan

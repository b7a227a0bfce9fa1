#pragma once

#include "engine/audio/SoundStatus.h"
#include "engine/audio/bank/CueSheetFile.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace zorvan {

/// The state of one playback, shared by the source that started it (game thread) and the mixer (audio thread).
struct Playback {
    std::atomic<SoundStatus> status{SoundStatus::Prep};
    /// Output frames heard since the start; pauses do not count.
    std::atomic<int64_t> playedFrames{0};
    std::atomic<bool> paused{false};
    /// Set by a stop: the mixer fades the voice out and drops it without a notice.
    std::atomic<bool> stopped{false};
    std::atomic<float> volume{1};
    /// 0 to 1: how much of the voice goes through the radio effect.
    std::atomic<float> effect{0};
    /// Runs on the game thread (through the main queue) once the playback has ended by itself.
    std::function<void(SoundStatus)> onFinished;
};

struct VoiceRequest {
    std::shared_ptr<const Wave> wave;
    bool loop = false;
    uint32_t loopStart = 0;
    /// 0: the end of the wave.
    uint32_t loopEnd = 0;
    /// Starts at full level at once instead of with a short fade-in that avoids a click.
    bool lowLatency = false;
};

/// Mixes the playing voices into interleaved stereo float frames at a fixed rate, resampling each wave, and holds
/// the sum under -1 dBFS with a peak limiter, so that no number of voices clips.
class SoundMixer {
public:
    explicit SoundMixer(int sampleRate);
    ~SoundMixer();
    SoundMixer(const SoundMixer&) = delete;
    SoundMixer& operator=(const SoundMixer&) = delete;

    int SampleRate() const { return sampleRate; }
    static constexpr float ceiling = 0.891f;

    /// Queues a voice for `playback`, whose fields the caller has set; it reads `Prep` until the next render takes
    /// it up.
    void Start(std::shared_ptr<Playback> playback, const VoiceRequest& request);

    /// Fills `frames` stereo frames (2 x `frames` floats). Safe to call from the audio thread while the game thread
    /// starts and stops voices. Ended playbacks are announced through the main queue.
    void Render(float* out, int frames);

    void SetMasterVolume(float volume) { masterVolume.store(volume); }
    int VoiceCount() const;

private:
    struct Voice;
    void RenderBlock(float* out, int frames, std::vector<std::shared_ptr<Playback>>& finished);

    const int sampleRate;
    std::atomic<float> masterVolume{1};
    mutable std::mutex mutex;
    std::vector<std::unique_ptr<Voice>> voices;
    float limiterGain = 1;
    float limiterRelease;
};

} // namespace zorvan

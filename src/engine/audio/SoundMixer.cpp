/*
 * Mixes the playing voices into limited stereo output and reports the sounds that ran out. `Start`
 * builds a voice and appends it under the mutex; `Render` holds the same mutex while `RenderBlock`
 * mixes one block after another, and posts the end notices once the lock is released. The atomics
 * in `Playback` carry pause, stop, volume and effect to the mixer, and status and played frames
 * back. The limiter gain acts on the sum of the voices and carries over from block to block.
 */
#include "engine/audio/SoundMixer.h"

#include "core/MainQueue.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zorvan {

namespace {

// The playback's controls are read once per block, so this sets how quickly a pause or volume
// change is heard: 256 frames are about 5.3 ms at 48000 Hz.
constexpr int blockFrames = 256;
constexpr double rampSeconds = 0.005;

/// A second-order filter section (direct form 1), coefficients after the usual audio cookbook formulas.
struct Biquad {
    // The defaults pass the input through unchanged.
    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    static Biquad Make(bool highPass, double frequency, double q, int rate) {
        double w = 2 * std::numbers::pi * frequency / rate;
        double alpha = std::sin(w) / (2 * q);
        double c = std::cos(w);
        // Every coefficient is divided by a0, which is why `Run` has no a0 term.
        double a0 = 1 + alpha;
        Biquad f;
        if (highPass) {
            f.b0 = static_cast<float>((1 + c) / 2 / a0);
            f.b1 = static_cast<float>(-(1 + c) / a0);
        } else {
            f.b0 = static_cast<float>((1 - c) / 2 / a0);
            f.b1 = static_cast<float>((1 - c) / a0);
        }
        f.b2 = f.b0;
        f.a1 = static_cast<float>(-2 * c / a0);
        f.a2 = static_cast<float>((1 - alpha) / a0);
        return f;
    }
    float Run(float x) {
        float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
    // Clears the history but keeps the coefficients.
    void Reset() { x1 = x2 = y1 = y2 = 0; }
};

/// The voice effect: a narrow, slightly overdriven band, as a voice heard over a ship's radio.
struct RadioEffect {
    // One filter per channel, because each keeps its own history; sharing one would mix left into
    // right.
    Biquad highPass[2];
    Biquad lowPass[2];

    explicit RadioEffect(int rate) {
        for (int c = 0; c < 2; ++c) {
            highPass[c] = Biquad::Make(true, 420, 0.8, rate);
            lowPass[c] = Biquad::Make(false, 2900, 0.9, rate);
        }
    }
    float Run(int channel, float x, float amount) {
        float band = lowPass[channel].Run(highPass[channel].Run(x));
        constexpr float drive = 3.0f;
        // Dividing by tanh(drive) maps a band level of 1 back to 1 before the 1.4 make-up gain.
        // Quiet input is raised about 4.2 times, while loud input flattens out: 0.1 gives about
        // 0.41, and 1 gives 1.4.
        float wet = std::tanh(band * drive) / std::tanh(drive) * 1.4f;
        return x + (wet - x) * amount;
    }
    void Reset() {
        for (int c = 0; c < 2; ++c) {
            highPass[c].Reset();
            lowPass[c].Reset();
        }
    }
};

} // namespace

struct SoundMixer::Voice {
    std::shared_ptr<Playback> playback;
    std::shared_ptr<const Wave> wave;
    // The upper 32 bits are the frame index, the lower 32 the fraction between that frame and the
    // next.
    uint64_t position = 0; // frames, 32.32
    uint64_t step = 0;
    bool loop = false;
    uint64_t loopStart = 0;
    uint64_t loopEnd = 0; // frames, exclusive
    float ramp = 0;       // fade gain, 0..1
    float rampStep = 0;
    float volume = 0; // smoothed towards the playback's volume
    bool started = false;
    RadioEffect radio;

    explicit Voice(int rate) : radio(rate) {}
};

// The release has a time constant of 0.15 s: after that time, the gap between the limiter gain and
// 1 has shrunk to about 37 %.
SoundMixer::SoundMixer(int sampleRate)
    : sampleRate(sampleRate), limiterRelease(static_cast<float>(1 - std::exp(-1.0 / (0.15 * sampleRate)))) {}

// Defined here because destroying the `unique_ptr<Voice>` elements needs the complete `Voice`,
// which the header only declares.
SoundMixer::~SoundMixer() = default;

void SoundMixer::Start(std::shared_ptr<Playback> playback, const VoiceRequest& request) {
    auto voice = std::make_unique<Voice>(sampleRate);
    voice->playback = std::move(playback);
    voice->wave = request.wave;
    // Wave frames per output frame in 32.32: a 24000 Hz wave at 48000 Hz output gives 0x80000000,
    // half a frame per step.
    voice->step = (static_cast<uint64_t>(request.wave->sampleRate) << 32) / static_cast<uint64_t>(sampleRate);
    uint64_t frames = request.wave->Frames();
    // An empty wave must not loop, since its region would have no frame to return to.
    voice->loop = request.loop && frames > 0;
    voice->loopEnd = request.loopEnd != 0 ? std::min<uint64_t>(request.loopEnd, frames) : frames;
    // Keeps the start at least one frame before the end, so that a looping region is never empty.
    voice->loopStart = std::min<uint64_t>(request.loopStart, voice->loopEnd > 0 ? voice->loopEnd - 1 : 0);
    float rampFrames = static_cast<float>(rampSeconds * sampleRate);
    voice->ramp = request.lowLatency ? 1.0f : 0.0f;
    voice->rampStep = 1.0f / rampFrames;
    // The voice is complete before the lock is taken, which keeps the audio thread's wait short.
    std::lock_guard lock(mutex);
    voices.push_back(std::move(voice));
}

int SoundMixer::VoiceCount() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(voices.size());
}

void SoundMixer::Render(float* out, int frames) {
    // Holds the ended playbacks alive after their voices are erased, until the notices are posted.
    std::vector<std::shared_ptr<Playback>> finished;
    {
        std::lock_guard lock(mutex);
        for (int done = 0; done < frames; done += blockFrames) {
            RenderBlock(out + 2 * done, std::min(blockFrames, frames - done), finished);
        }
    }
    for (auto& playback : finished) {
        MainQueue::Instance().Post([playback] {
            if (playback->onFinished) {
                playback->onFinished(playback->status.load());
            }
        });
    }
}

void SoundMixer::RenderBlock(float* out, int frames, std::vector<std::shared_ptr<Playback>>& finished) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (auto& owned : voices) {
        // A plain pointer: the per-sample loop below is the hottest code of an unoptimised build.
        Voice* voice = owned.get();
        Playback& playback = *voice->playback;
        bool stopping = playback.stopped.load();
        // A stop wins over a pause; otherwise a paused voice would never fade out and would stay
        // in the list.
        if (!stopping && playback.paused.load()) {
            continue;
        }
        if (!voice->started) {
            voice->started = true;
            // The first block starts at the requested volume instead of gliding there from 0.
            voice->volume = playback.volume.load();
            if (!stopping) {
                playback.status.store(SoundStatus::Playing);
            }
        }
        const Wave& wave = *voice->wave;
        const int16_t* samples = wave.samples.data();
        const uint64_t length = wave.Frames();
        const int channels = wave.channels;
        const float targetVolume = std::clamp(playback.volume.load(), 0.0f, 4.0f);
        // Spreads a volume change evenly over the block, as a sudden jump would click: from 0 to 1
        // in 256 frames adds 1/256 per frame.
        const float volumeStep = (targetVolume - voice->volume) / static_cast<float>(frames);
        const float effect = std::clamp(playback.effect.load(), 0.0f, 1.0f);
        if (effect == 0) {
            // Drops the old filter history, so that switching the effect on later does not begin
            // with a remnant of earlier sound.
            voice->radio.Reset();
        }
        int heard = 0;
        bool ended = false;
        for (int i = 0; i < frames; ++i) {
            uint64_t index = voice->position >> 32;
            if (index >= (voice->loop ? voice->loopEnd : length)) {
                if (voice->loop) {
                    // Subtracts the region's length rather than jumping to its start, which keeps
                    // the fraction and any overshoot. With a region from 100 to 500, position
                    // 500.25 becomes 100.25.
                    voice->position -= (voice->loopEnd - voice->loopStart) << 32;
                    index = voice->position >> 32;
                } else {
                    ended = true;
                    break;
                }
            }
            uint64_t next = index + 1;
            // Interpolating towards the loop start keeps the seam smooth. The last frame of a wave
            // that does not loop has no successor and is paired with itself.
            if (voice->loop && next >= voice->loopEnd) {
                next = voice->loopStart;
            } else if (next >= length) {
                next = index;
            }
            float fraction = static_cast<float>(voice->position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
            float sample[2];
            for (int c = 0; c < 2; ++c) {
                int source = channels == 1 ? 0 : c;
                float a = samples[index * channels + source];
                float b = samples[next * channels + source];
                sample[c] = (a + (b - a) * fraction) * (1.0f / 32768.0f);
            }
            // The fade-out starts from the ramp's present value, so a voice stopped during its
            // fade-in does not jump to full level first.
            if (stopping) {
                voice->ramp -= voice->rampStep;
            } else if (voice->ramp < 1) {
                voice->ramp = std::min(1.0f, voice->ramp + voice->rampStep);
            }
            // Reached only when stopping, since a fade-in raises the ramp above 0 before this
            // test.
            if (voice->ramp <= 0) {
                break;
            }
            voice->volume += volumeStep;
            float gain = voice->volume * voice->ramp;
            for (int c = 0; c < 2; ++c) {
                float value = effect > 0 ? voice->radio.Run(c, sample[c], effect) : sample[c];
                out[2 * i + c] += value * gain;
            }
            voice->position += voice->step;
            ++heard;
        }
        playback.playedFrames.fetch_add(heard);
        if (stopping && voice->ramp <= 0) {
            // A null wave marks the voice for removal after the loop; erasing it here would
            // disturb the iteration.
            voice->wave = nullptr;
        } else if (ended) {
            playback.status.store(SoundStatus::PlayEnd);
            finished.push_back(voice->playback);
            voice->wave = nullptr;
        }
    }
    std::erase_if(voices, [](const std::unique_ptr<Voice>& voice) { return voice->wave == nullptr; });

    const float master = std::max(0.0f, masterVolume.load());
    for (int i = 0; i < frames; ++i) {
        float left = out[2 * i] * master;
        float right = out[2 * i + 1] * master;
        float peak = std::max(std::abs(left), std::abs(right));
        // The gain drops at once on the very sample that would exceed the ceiling and recovers
        // slowly below. A peak of 2 gives 0.891 / 2 = 0.4455. Both channels share the gain, so the
        // stereo balance holds.
        if (peak * limiterGain > ceiling) {
            limiterGain = ceiling / peak;
        }
        // Catches the rounding that could still leave a value just above the ceiling.
        out[2 * i] = std::clamp(left * limiterGain, -ceiling, ceiling);
        out[2 * i + 1] = std::clamp(right * limiterGain, -ceiling, ceiling);
        limiterGain += (1.0f - limiterGain) * limiterRelease;
    }
}

} // namespace zorvan

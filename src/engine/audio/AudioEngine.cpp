/*
 * Owns the process's sound output and the table of registered cue sheets. Open makes a mixer and,
 * for device output, hands its raw pointer to SDL, whose audio thread then pulls sound through
 * AudioCallback; with manual output the caller pulls it through Advance instead. A non-null
 * `mixer` is what counts as open. The device must be closed before the mixer is destroyed, which
 * is why closing has a fixed order. Cue sheets, start counts and the master volume are kept apart
 * from the output and survive Close.
 */
#include "engine/audio/AudioEngine.h"

#include "core/Log.h"
#include "core/MainQueue.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

void AudioCallback(void* user, Uint8* stream, int length) {
    // SDL gives the length in bytes, while Render takes frames of two floats. A full buffer of 512
    // frames is 4096 bytes, and 4096 / 8 gives 512 again.
    static_cast<SoundMixer*>(user)->Render(reinterpret_cast<float*>(stream),
                                           length / static_cast<int>(2 * sizeof(float)));
}

} // namespace

AudioEngine& AudioEngine::Instance() {
    // The mixer posts to the main queue until the device closes, so the queue must outlive the engine: statics
    // go in the reverse order of their making.
    MainQueue::Instance();
    static AudioEngine engine;
    return engine;
}

AudioEngine::~AudioEngine() {
    // Needed even though `mixer` frees itself: without it the device could still call back into a
    // destroyed mixer.
    Close();
}

bool AudioEngine::Open(Output requested) {
    // An open engine keeps its output, even when the other kind is asked for; Close must come
    // first to switch.
    if (mixer) {
        return true;
    }
    output = requested;
    // The mixer must exist before OpenDevice, which passes its address to SDL. The volume is
    // applied again because it may have been set while nothing was open.
    mixer = std::make_unique<SoundMixer>(sampleRate);
    mixer->SetMasterVolume(masterVolume);
    if (output == Output::Manual) {
        return true;
    }
    if (OpenDevice()) {
        return true;
    }
    mixer.reset();
    return false;
}

bool AudioEngine::OpenDevice() {
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 512;
    wanted.callback = AudioCallback;
    wanted.userdata = mixer.get();

    for (int attempt = 0; attempt < 2; ++attempt) {
        bool fallback = attempt == 1;
        if (fallback) {
            // No usable device: keep time running on the dummy driver, so that statuses still move on.
            SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        }
        // SDL picks its driver during this call, so the variable above has to be set before it.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("[Audio] no sound output: {}", SDL_GetError());
            continue;
        }
        SDL_AudioSpec obtained{};
        // With 0 as the last argument SDL allows no change of format and converts by itself, so
        // the callback gets stereo floats at `sampleRate` whatever the hardware uses.
        device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        if (device != 0) {
            ownsSubsystem = true;
            // SDL opens devices paused; the callback starts to run only after this.
            SDL_PauseAudioDevice(device, 0);
            Log::Info("[Audio] output on '{}' at {} Hz", SDL_GetCurrentAudioDriver(), sampleRate);
            return true;
        }
        Log::Warning("[Audio] cannot open the sound device: {}", SDL_GetError());
        // Balances the successful init of this attempt, so that the next one can start the
        // subsystem with the other driver.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return false;
}

void AudioEngine::Close() {
    if (device != 0) {
        // Once this returns, SDL no longer runs the callback, so the mixer can be released below.
        // Calling Close again does nothing, as each step leaves its field in the empty state.
        SDL_CloseAudioDevice(device);
        device = 0;
    }
    if (ownsSubsystem) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsSubsystem = false;
    }
    mixer.reset();
}

void AudioEngine::Advance(double seconds) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // times.
    if (!mixer || output != Output::Manual || !(seconds > 0)) {
        return;
    }
    // Mixes at most one second at a time to bound the buffer, which holds two floats per frame.
    // 2.5 seconds is 120000 frames, rendered as 48000, 48000 and 24000.
    int frames = static_cast<int>(std::lround(seconds * sampleRate));
    scratch.resize(static_cast<size_t>(2 * std::min(frames, sampleRate)));
    while (frames > 0) {
        int chunk = std::min(frames, sampleRate);
        mixer->Render(scratch.data(), chunk);
        frames -= chunk;
    }
}

void AudioEngine::SetMasterVolume(float volume) {
    masterVolume = volume;
    if (mixer) {
        mixer->SetMasterVolume(volume);
    }
}

SoundMixer& AudioEngine::Mixer() {
    if (!mixer && !Open(Output::Device)) {
        // Even without any output the mixer exists, so that sources work; their sounds wait in Prep.
        mixer = std::make_unique<SoundMixer>(sampleRate);
        // From here the engine counts as open with manual output: a later Open returns true
        // without trying a device, and Advance can move this mixer on.
        output = Output::Manual;
    }
    return *mixer;
}

int AudioEngine::StartedCount(std::string_view sheet, std::string_view cue) const {
    auto found = started.find({std::string(sheet), std::string(cue)});
    return found == started.end() ? 0 : found->second;
}

void AudioEngine::NoteStarted(const std::string& sheet, const std::string& cue) {
    ++started[{sheet, cue}];
}

std::shared_ptr<CueSheet> AudioEngine::RegisterCueSheet(const std::string& name, const std::string& acbPath,
                                                        const std::string& awbPath) {
    // The same name with the same two paths returns the registered sheet without reading the files
    // again. With other paths the old sheet stays registered until the new one has been read, so a
    // failed read does not lose it.
    if (auto found = sheets.find(name); found != sheets.end()) {
        if (found->second->acbPath == acbPath && found->second->awbPath == awbPath) {
            return found->second;
        }
    }
    CueSheetReadResult read = ReadCueSheetFiles(acbPath, awbPath);
    if (!read.content) {
        UnreadableCueSheet unread{name, {}};
        // A fault in the bank names only the bank, a fault in the sheet only the sheet, and any
        // other fault names both. An empty bank path is not listed when the sheet has none.
        if (read.fault != CueSheetFault::Bank) {
            unread.files.push_back(acbPath);
        }
        if (read.fault != CueSheetFault::Sheet && !awbPath.empty()) {
            unread.files.push_back(awbPath);
        }
        // The repair is asked before logging because its answer chooses the level. `unread` is
        // moved to the subscribers last, after its final use here.
        if (repair && repair(unread)) {
            Log::Warning("[Audio] cue sheet '{}': {}", name, read.error);
        } else {
            Log::Error("[Audio] cue sheet '{}': {}", name, read.error);
        }
        unreadable.OnNext(std::move(unread));
        return nullptr;
    }
    auto sheet = std::make_shared<CueSheet>(name, acbPath, awbPath, read.content);
    sheets[name] = sheet;
    return sheet;
}

void AudioEngine::SetRepair(std::function<bool(const UnreadableCueSheet&)> handler) {
    repair = std::move(handler);
}

std::shared_ptr<CueSheet> AudioEngine::FindCueSheet(std::string_view name) const {
    auto found = sheets.find(name);
    return found != sheets.end() ? found->second : nullptr;
}

void AudioEngine::RemoveCueSheet(std::string_view name) {
    // Erases only the registry's reference; whoever else holds the sheet keeps it alive.
    if (auto found = sheets.find(name); found != sheets.end()) {
        sheets.erase(found);
    }
}

} // namespace zorvan

/*
 * Turns a cue chosen by id or name into a playback for the mixer and follows it until it ends or
 * is dropped. The `Play` overloads look up sheet and cue and pass both to `Begin`, which drops the
 * previous sound and then either starts a voice or goes to `Fail`. `current` identifies the
 * present play: setters write through it, status and time are read from it, and queued end notices
 * are compared with it.
 */
#include "engine/audio/SoundSource.h"

#include "core/Log.h"
#include "core/MainQueue.h"
#include "engine/audio/AudioEngine.h"

#include <fmt/format.h>

namespace zorvan {

// The mixer holds its own reference to the playback, so the voice can still fade out after the
// source is gone.
SoundSource::~SoundSource() {
    Drop();
}

void SoundSource::SetCue(std::string name) {
    cueName = std::move(name);
    // Name and id exclude each other: setting one clears the other, and `Play` tests the id first.
    cueId.reset();
}

void SoundSource::SetCue(int id) {
    cueId = id;
    cueName.clear();
}

void SoundSource::Play() {
    if (cueId) {
        Play(*cueId);
    } else {
        Play(std::string_view(cueName));
    }
}

void SoundSource::Play(int id) {
    cueId = id;
    cueName.clear();
    auto sheet = AudioEngine::Instance().FindCueSheet(cueSheetName);
    std::string description = fmt::format("cue {} of '{}'", id, cueSheetName);
    // The cue pointer leads into the sheet's own list, so `sheet` must be held until `Begin`
    // returns.
    Begin(description, sheet ? sheet->FindCue(id) : nullptr, sheet.get());
}

void SoundSource::Play(std::string_view name) {
    cueName = std::string(name);
    cueId.reset();
    auto sheet = AudioEngine::Instance().FindCueSheet(cueSheetName);
    std::string description = fmt::format("cue '{}' of '{}'", name, cueSheetName);
    // An empty name finds nothing, even though a sheet may contain unnamed cues.
    Begin(description, sheet && !name.empty() ? sheet->FindCue(name) : nullptr, sheet.get());
}

void SoundSource::Begin(const std::string& description, const Cue* cue, const CueSheet* sheet) {
    // Comes before the checks, so a play that fails also silences the sound before it.
    Drop();
    if (!sheet) {
        Fail(description, "the cue sheet is not registered");
        return;
    }
    if (!cue) {
        Fail(description, "no such cue");
        return;
    }
    VoiceRequest request;
    // The request shares ownership of the wave, so the voice does not depend on the sheet staying
    // registered.
    request.wave = sheet->WaveOf(*cue);
    request.loop = loop || cue->loop;
    request.loopStart = cue->loopStart;
    request.loopEnd = cue->loopEnd;
    request.lowLatency = lowLatency;

    auto playback = std::make_shared<Playback>();
    playback->volume.store(volume);
    playback->effect.store(Control(voiceEffectControl));
    // A paused source starts its new sound paused; it then reads `Prep` until the pause is lifted.
    playback->paused.store(paused);
    Ref<SoundSource> self(this);
    // The callback is stored in the playback itself, so a strong reference here would form a cycle
    // and never be freed.
    std::weak_ptr<Playback> mine = playback;
    playback->onFinished = [self, mine](SoundStatus status) {
        SoundSource* source = self.Get();
        auto finished = mine.lock();
        // A play stopped or replaced while its notice waited in the queue no longer equals
        // `current` and stays silent.
        if (source && finished && source->current == finished && source->onEnd) {
            // Calls a copy, so the handler may replace `onEnd` while it runs.
            auto handler = source->onEnd;
            handler(status);
        }
    };
    // Must precede `Start`, which moves `playback` away.
    current = playback;
    AudioEngine::Instance().NoteStarted(sheet->name, cue->name);
    AudioEngine::Instance().Mixer().Start(std::move(playback), request);
}

void SoundSource::Fail(const std::string& description, const std::string& why) {
    Log::Warning("[Audio] cannot play {}: {}", description, why);
    // The notice comes from the queue like every other, so that a caller never sees it inside Play.
    auto token = std::make_shared<Playback>();
    token->status.store(SoundStatus::Error);
    current = token;
    Ref<SoundSource> self(this);
    std::weak_ptr<Playback> mine = token;
    MainQueue::Instance().Post([self, mine] {
        SoundSource* source = self.Get();
        auto playback = mine.lock();
        if (source && playback && source->current == playback && source->onEnd) {
            auto handler = source->onEnd;
            handler(SoundStatus::Error);
        }
    });
}

void SoundSource::Drop() {
    if (current) {
        current->stopped.store(true);
        current = nullptr;
    }
}

void SoundSource::Stop() {
    Drop();
}

void SoundSource::Pause(bool value) {
    paused = value;
    if (current) {
        current->paused.store(value);
    }
}

SoundStatus SoundSource::Status() const {
    if (!current) {
        return SoundStatus::Stop;
    }
    return current->status.load();
}

int64_t SoundSource::TimeMs() const {
    if (!current) {
        return 0;
    }
    // Both values count output frames, so the wave's own rate plays no part. After a natural end
    // the playback is kept, and the final time with it.
    return current->playedFrames.load() * 1000 / AudioEngine::sampleRate;
}

void SoundSource::SetVolume(float value) {
    volume = value;
    if (current) {
        current->volume.store(value);
    }
}

void SoundSource::SetControl(int index, float value) {
    // Stored even when nothing plays, so that `Begin` can apply it to the next sound.
    controls[index] = value;
    if (index == voiceEffectControl && current) {
        current->effect.store(value);
    }
}

float SoundSource::Control(int index) const {
    auto found = controls.find(index);
    return found != controls.end() ? found->second : 0.0f;
}

} // namespace zorvan

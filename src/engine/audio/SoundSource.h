#pragma once

#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundMixer.h"
#include "engine/audio/SoundStatus.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

/// Plays cues of a registered cue sheet, one at a time: a new play replaces the sound before it.
class SoundSource : public Component {
public:
    ~SoundSource() override;

    /// The sheet is looked up by name when a cue plays, so it may be registered later.
    void SetCueSheet(std::string sheetName) { cueSheetName = std::move(sheetName); }
    const std::string& CueSheetName() const { return cueSheetName; }
    void SetCue(std::string cueName);
    void SetCue(int cueId);

    /// True: the cue loops (over its own loop region, or the whole wave). False: it plays as it was authored.
    bool loop = false;
    /// Starts sounds at full level at once, without the few milliseconds of fade-in that avoid a click.
    bool lowLatency = false;
    /// Called on the game thread once per play that ends by itself (`PlayEnd`) or cannot play (`Error`); never for
    /// a play that was stopped or replaced, and never inside `Play`.
    std::function<void(SoundStatus)> onEnd;

    /// Plays the cue set last.
    void Play();
    void Play(int cueId);
    void Play(std::string_view cueName);
    void Stop();
    void Pause(bool paused);
    bool IsPaused() const { return paused; }

    SoundStatus Status() const;
    /// Milliseconds heard of the current play, pauses excluded; 0 when nothing plays.
    int64_t TimeMs() const;

    /// 1 is the cue's own level.
    void SetVolume(float value);
    float Volume() const { return volume; }

    /// Numbered controls of the sound. Control 1 is the voice effect: 0 is the plain voice, 1 the voice as heard
    /// over a radio. Other numbers are kept and read back but change nothing yet.
    void SetControl(int index, float value);
    float Control(int index) const;
    static constexpr int voiceEffectControl = 1;

private:
    void Begin(const std::string& description, const Cue* cue, const CueSheet* sheet);
    void Fail(const std::string& description, const std::string& why);
    void Drop();

    std::string cueSheetName;
    std::string cueName;
    std::optional<int> cueId;
    float volume = 1;
    bool paused = false;
    std::map<int, float> controls;
    /// The play in progress or last ended; null once stopped.
    std::shared_ptr<Playback> current;
};

} // namespace zorvan

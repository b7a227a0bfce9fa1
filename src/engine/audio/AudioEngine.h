#pragma once

#include "core/Subject.h"
#include "engine/audio/CueSheet.h"
#include "engine/audio/SoundMixer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvan {

/// A sheet that `AudioEngine::RegisterCueSheet` could not read, and the files at fault: the sheet, its wave bank, or
/// both when the two do not belong together.
struct UnreadableCueSheet {
    std::string name;
    std::vector<std::string> files;
};

/// The sound output of the process and the registry of cue sheets. Sources play through it.
///
/// With `Output::Device` the mixer runs on SDL's audio thread; where no device can be opened it falls back to SDL's
/// dummy driver, which consumes sound in real time without a speaker (also what `SDL_AUDIODRIVER=dummy` asks for).
/// With `Output::Manual` nothing plays until `Advance` is called, so that a run on a manual clock hears time pass
/// exactly as its frames do.
class AudioEngine {
public:
    static AudioEngine& Instance();

    enum class Output { Device, Manual };
    static constexpr int sampleRate = 48000;

    /// Opens the output; a second call with the engine open does nothing. Returns false when no output opened.
    bool Open(Output output = Output::Device);
    void Close();
    bool IsOpen() const { return mixer != nullptr; }
    Output CurrentOutput() const { return output; }

    /// Manual output only: mixes `seconds` of sound and throws it away.
    void Advance(double seconds);

    void SetMasterVolume(float volume);

    /// Reads the pair and registers it under `name`; `awbPath` may be empty for a sheet without a wave bank. A name
    /// already registered from the same files gives the registered sheet; from other files, the new sheet replaces
    /// it. A missing or damaged file is told to the repair and on `Unreadable`, and gives null; it logs a warning
    /// naming it when the repair takes it, else an error.
    std::shared_ptr<CueSheet> RegisterCueSheet(const std::string& name, const std::string& acbPath,
                                               const std::string& awbPath);
    /// Every pair that `RegisterCueSheet` could not read, as it happens.
    Observable<UnreadableCueSheet> Unreadable() const { return unreadable; }
    /// What fetches files from elsewhere again: true when it will, so that the fault is the device's to mend and
    /// not the program's. None by default.
    void SetRepair(std::function<bool(const UnreadableCueSheet&)> repair);
    std::shared_ptr<CueSheet> FindCueSheet(std::string_view name) const;
    /// Playbacks already started from the sheet play on to their end.
    void RemoveCueSheet(std::string_view name);

    /// Opens the device output first when nothing is open.
    SoundMixer& Mixer();

    /// How many plays of the cue of that sheet have started since the process began; a play that could not start
    /// (no sheet, no cue) does not count. Sources report each start.
    int StartedCount(std::string_view sheet, std::string_view cue) const;
    void NoteStarted(const std::string& sheet, const std::string& cue);

private:
    AudioEngine() = default;
    ~AudioEngine();
    bool OpenDevice();

    Output output = Output::Device;
    std::unique_ptr<SoundMixer> mixer;
    unsigned device = 0;
    bool ownsSubsystem = false;
    float masterVolume = 1;
    std::vector<float> scratch;
    std::map<std::string, std::shared_ptr<CueSheet>, std::less<>> sheets;
    Subject<UnreadableCueSheet> unreadable;
    std::map<std::pair<std::string, std::string>, int> started;
    std::function<bool(const UnreadableCueSheet&)> repair;
};

} // namespace zorvan

#pragma once

#include "core/Observable.h"
#include "core/SerialDisposable.h"
#include "core/Signal.h"
#include "engine/audio/SoundSource.h"
#include "framework/KerzoSingletonComponent.h"
#include "framework/SoundDefine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zorvan {

/// The player's sound settings as the audio manager reads them: volumes 0 to 100 and mutes.
struct AudioSettings {
    int bgmVolume = 100;
    int seVolume = 100;
    int voiceVolume = 100;
    bool bgmMute = false;
    bool seMute = false;
    bool voiceMute = false;
};

/// All sound outside the battle's own players: background music, interface effects, and the voices of the
/// secretary, the show girl and conversations. The common effects and the title music come with the application;
/// other music and voices are cue sheets downloaded into the "Sound" folder and loaded on demand.
class AudioManager : public Kerzo::SingletonComponent<AudioManager> {
public:
    enum class eVoiceSourceType : int32_t { Zazudav = 0, ShowGirl = 1, Conversation = 2 };

    /// The folder of the sound that comes with the application ("CommonSE", "BGM01").
    static void SetPackageSoundFolder(std::filesystem::path folder);
    /// Where the player settings come from; read from start-up phase `Phase1` on.
    static void SetSettingsSource(std::function<AudioSettings()> source);

    void SyncVolume();
    void PlaySE(SoundDefine::eSE se);
    /// Plays the music cue sheet `bgm` in a loop. The music already playing goes on; an empty name stops it; a
    /// sheet that is neither registered, built in nor downloaded leaves no music.
    void PlayBGM(const std::string& bgm);
    void StopBGM();
    void UnLoadBGM();
    void MuteBGM(bool isMute);

    void SetZazudavVoiceCue(const std::string& cueSheetName);
    void SetShowGirlVoiceCue(const std::string& cueSheetName);
    void SetConversationVoiceCue(const std::string& cueSheetName);
    bool IsVoiceInUse(const std::string& cueSheetName) const;
    /// Plays a voice; the signal fires once when it has ended or failed (after 5 s when voices are muted).
    Observable<Signal> PlayVoice(const std::string& voiceId, eVoiceSourceType type);
    bool IsPlayingVoice() const;
    void StopVoice();

    const std::optional<std::string>& PrevBGM() const { return prevBGM; }
    SoundSource* BgmSource() const { return _bgmSource; }
    SoundSource* VoiceSource(eVoiceSourceType type) const;
    SoundSource* SeSource() const { return _seSource; }

protected:
    void Init() override;
    void OnApplicationPause(bool paused) override;

private:
    std::optional<AudioSettings> Settings() const;
    /// False, leaving the source as it was, when either file is missing or does not read.
    bool LoadVoiceCue(SoundSource& source, const std::filesystem::path& folder, const std::string& cueSheetName,
                      const std::string& registeredName);
    /// Releases the source's sheet unless it is `keep` or another voice source uses it.
    void ReleaseVoiceCue(SoundSource& source, const std::string& keep);

    SoundSource* _seSource = nullptr;
    SoundSource* _bgmSource = nullptr;
    SoundSource* _zazudavVoiceSource = nullptr;
    SoundSource* _showGirlVoiceSource = nullptr;
    SoundSource* _multiVoiceSource = nullptr;
    std::filesystem::path cueSheetPath;
    std::filesystem::path conversationCueSheetPath;
    std::function<AudioSettings()> settingData;
    std::optional<std::string> prevBGM;
    SerialDisposable bgmObserver;
};

} // namespace zorvan

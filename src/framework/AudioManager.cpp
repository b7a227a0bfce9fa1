/*
 * Plays music, interface effects and three kinds of voice, each through a sound source of its own.
 * Init creates the sources that the playing methods rely on, and a subscription to the start-up
 * phase then fetches the settings, applies the volumes and starts the first music. Cue sheets are
 * registered by name with the shared AudioEngine and then assigned to a source under that name.
 * Replacing music or a voice removes the sheet used before, except that a voice sheet stays while
 * another voice source still uses it.
 */
#include "framework/AudioManager.h"

#include "core/Log.h"
#include "core/Rx.h"
#include "core/SafePath.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"

namespace zorvan {

namespace {

// A function-local static is built on first use, so the folder can be set before any manager
// exists. Init reads it for the common effects, so a different folder has to be set before then.
std::filesystem::path& PackageFolder() {
    static std::filesystem::path folder = "Sound";
    return folder;
}

std::function<AudioSettings()>& SettingsSource() {
    static std::function<AudioSettings()> source;
    return source;
}

/// `folder/name + extension`, or nothing for a name that would leave the folder: names come from downloaded data.
std::optional<std::filesystem::path> FileIn(const std::filesystem::path& folder, const std::string& name,
                                            std::string_view extension) {
    std::optional<std::string> joined = JoinUnder(folder.string(), name + std::string(extension));
    if (!joined) {
        Log::Warning("[Audio] Refused cue sheet name \"{}\"", name);
        return std::nullopt;
    }
    return std::filesystem::path(*joined);
}

// `Stop` does not count as ended, which keeps the music observer from restarting music that was
// stopped on purpose.
bool IsEnded(SoundStatus status) {
    return status == SoundStatus::PlayEnd || status == SoundStatus::Error;
}

} // namespace

void AudioManager::SetPackageSoundFolder(std::filesystem::path folder) {
    PackageFolder() = std::move(folder);
}

void AudioManager::SetSettingsSource(std::function<AudioSettings()> source) {
    SettingsSource() = std::move(source);
}

void AudioManager::Init() {
    Object* root = &GetObject();
    while (root->Parent()) {
        root = root->Parent();
    }
    GetWorld().DontDestroyOnLoad(*root);
    std::filesystem::path data = GameDefine::PersistentDataPath();
    cueSheetPath = data / "Sound";
    conversationCueSheetPath = data / "Sound/ConversationVoice";

    Object& self = GetObject();
    _bgmSource = &self.AddComponent<SoundSource>();
    _zazudavVoiceSource = &self.AddComponent<SoundSource>();
    _showGirlVoiceSource = &self.AddComponent<SoundSource>();
    _multiVoiceSource = &self.AddComponent<SoundSource>();

    const std::filesystem::path& package = PackageFolder();
    // The effects sheet is registered before `_seSource` is given it by name below.
    AudioEngine::Instance().RegisterCueSheet("CommonSE", (package / "CommonSE.acb").string(),
                                             (package / "CommonSE.awb").string());
    Object* effects = self.Find("SESource");
    if (!effects) {
        effects = &self.CreateChild("SESource");
    }
    _seSource = &effects->GetOrAddComponent<SoundSource>();
    _seSource->SetCueSheet("CommonSE");

    // The subscription holds only a weak reference and checks it, so it neither keeps the manager
    // alive nor uses one that is gone.
    Ref<AudioManager> weak(this);
    InitPhase::Current()
        .Where([](eInitPhase phase) { return phase == eInitPhase::Phase1; })
        .Subscribe([weak](eInitPhase) {
            AudioManager* manager = weak.Get();
            if (!manager) {
                return;
            }
            // The source is copied only in this phase, so it may be set after Init as long as it
            // is there by now. Volumes are applied before the first music starts.
            manager->settingData = SettingsSource();
            manager->SyncVolume();
            manager->PlayBGM("BGM01");
        })
        .AddTo(Lifetime());
}

std::optional<AudioSettings> AudioManager::Settings() const {
    // Without a source there are no settings: volumes are then left alone and nothing counts as
    // muted. With one, it is asked anew on each call, so changed settings are seen without a cache
    // to refresh.
    if (!settingData) {
        return std::nullopt;
    }
    return settingData();
}

void AudioManager::SyncVolume() {
    std::optional<AudioSettings> settings = Settings();
    if (!settings) {
        return;
    }
    // Settings run from 0 to 100 and are scaled to a fraction, so 80 becomes 0.8.
    _bgmSource->SetVolume(settings->bgmVolume / 100.0f);
    for (SoundSource* voice : {_zazudavVoiceSource, _showGirlVoiceSource, _multiVoiceSource}) {
        voice->SetVolume(settings->voiceVolume / 100.0f);
    }
    _seSource->SetVolume(settings->seVolume / 100.0f);
}

void AudioManager::PlaySE(SoundDefine::eSE se) {
    if (se == SoundDefine::eSE::None) {
        return;
    }
    if (std::optional<AudioSettings> settings = Settings(); settings && settings->seMute) {
        return;
    }
    // The enum's value is itself passed as the cue to play, so renumbering `eSE` changes which cue
    // is requested.
    _seSource->Play(static_cast<int>(se));
}

void AudioManager::PlayBGM(const std::string& bgm) {
    if (std::optional<AudioSettings> settings = Settings(); settings && settings->bgmMute) {
        // Muted music still plays, at volume zero, so MuteBGM(false) can bring it back without
        // starting it again.
        _bgmSource->SetVolume(0);
    }
    if (bgm.empty()) {
        _bgmSource->Stop();
        return;
    }
    // Only music that still plays is left alone: after a stop or a missing file the same name starts it again.
    SoundStatus status = _bgmSource->Status();
    if (prevBGM == bgm && (status == SoundStatus::Playing || status == SoundStatus::Prep)) {
        return;
    }
    _bgmSource->Stop();
    // This also removes the sheet when it is `bgm` itself, so music that is started again is
    // looked up and registered afresh below.
    UnLoadBGM();

    AudioEngine& engine = AudioEngine::Instance();
    if (!engine.FindCueSheet(bgm)) {
        if (bgm == "BGM01") {
            const std::filesystem::path& package = PackageFolder();
            engine.RegisterCueSheet(bgm, (package / (bgm + ".acb")).string(), (package / (bgm + ".awb")).string());
        } else {
            std::optional<std::filesystem::path> acb = FileIn(cueSheetPath, bgm, ".acb");
            std::optional<std::filesystem::path> awb = FileIn(cueSheetPath, bgm, ".awb");
            if (!acb || !awb || !std::filesystem::exists(*acb)) {
                return;
            }
            engine.RegisterCueSheet(bgm, acb->string(), awb->string());
        }
    }
    _bgmSource->SetCueSheet(bgm);
    // The previous observer watches this same source. It is dropped before Play so that it cannot
    // react to the new music's status.
    bgmObserver.Set({});
    _bgmSource->Play(0);

    // The music repeats for ever: whenever a pass ends, or the sound fails, it starts again.
    Ref<SoundSource> source(_bgmSource);
    bgmObserver.Set(Rx::EveryValueChanged([source] {
                        return source ? source->Status() : SoundStatus::Stop;
                    }).Subscribe([source](SoundStatus changed) {
        if (source && IsEnded(changed)) {
            source->Play(0);
        }
    }));
    // Recorded only once the music has been started; the early returns above leave the previous
    // name in place.
    prevBGM = bgm;
}

void AudioManager::StopBGM() {
    _bgmSource->Stop();
}

void AudioManager::UnLoadBGM() {
    const std::string& sheet = _bgmSource->CueSheetName();
    if (!sheet.empty()) {
        AudioEngine::Instance().RemoveCueSheet(sheet);
    }
}

void AudioManager::MuteBGM(bool isMute) {
    if (isMute) {
        _bgmSource->SetVolume(0);
    } else if (std::optional<AudioSettings> settings = Settings()) {
        _bgmSource->SetVolume(settings->bgmVolume / 100.0f);
    }
}

// `cueSheetName` names the files and `registeredName` the sheet in the engine. The new sheet is
// registered before the old one is released, so a failure leaves the source with what it had.
bool AudioManager::LoadVoiceCue(SoundSource& source, const std::filesystem::path& folder,
                                const std::string& cueSheetName, const std::string& registeredName) {
    std::optional<std::filesystem::path> acb = FileIn(folder, cueSheetName, ".acb");
    std::optional<std::filesystem::path> awb = FileIn(folder, cueSheetName, ".awb");
    // Asked for whatever the device holds: a file that is missing or does not read is told to the sound catalogue,
    // which fetches it again at the next start.
    if (!acb || !awb || !AudioEngine::Instance().RegisterCueSheet(registeredName, acb->string(), awb->string())) {
        return false;
    }
    // Releasing reads the old name from the source, so it has to come before SetCueSheet. Passing
    // the new name as `keep` protects the sheet just registered when the same one is loaded again.
    ReleaseVoiceCue(source, registeredName);
    source.SetCueSheet(registeredName);
    return true;
}

void AudioManager::ReleaseVoiceCue(SoundSource& source, const std::string& keep) {
    // The old sheet goes only when no other voice source still plays from it.
    const std::string old = source.CueSheetName();
    if (!old.empty() && old != keep) {
        bool shared = false;
        for (SoundSource* other : {_zazudavVoiceSource, _showGirlVoiceSource, _multiVoiceSource}) {
            // If two voice sources use one sheet, the first to switch leaves it registered and the
            // second removes it.
            shared = shared || (other != &source && other->CueSheetName() == old);
        }
        if (!shared) {
            AudioEngine::Instance().RemoveCueSheet(old);
        }
    }
}

void AudioManager::SetZazudavVoiceCue(const std::string& cueSheetName) {
    // A failed load is not reported to the caller; the source goes on with its previous sheet.
    LoadVoiceCue(*_zazudavVoiceSource, cueSheetPath, cueSheetName, cueSheetName);
}

void AudioManager::SetShowGirlVoiceCue(const std::string& cueSheetName) {
    LoadVoiceCue(*_showGirlVoiceSource, cueSheetPath, cueSheetName, cueSheetName);
}

void AudioManager::SetConversationVoiceCue(const std::string& cueSheetName) {
    // The prefix keeps conversation sheets apart from other voice sheets of the same name: "A" is
    // registered as "ConversationA".
    if (!LoadVoiceCue(*_multiVoiceSource, conversationCueSheetPath, cueSheetName, "Conversation" + cueSheetName)) {
        // Its cue names are the line ids of every conversation: without this one's files the last conversation's
        // sheet would speak its lines, so the conversation plays silent instead.
        ReleaseVoiceCue(*_multiVoiceSource, {});
        _multiVoiceSource->SetCueSheet({});
    }
}

// Compares registered names, so a conversation's sheet is found only with its "Conversation"
// prefix.
bool AudioManager::IsVoiceInUse(const std::string& cueSheetName) const {
    for (SoundSource* voice : {_zazudavVoiceSource, _showGirlVoiceSource, _multiVoiceSource}) {
        if (voice->CueSheetName() == cueSheetName) {
            return true;
        }
    }
    return false;
}

SoundSource* AudioManager::VoiceSource(eVoiceSourceType type) const {
    switch (type) {
    case eVoiceSourceType::ShowGirl:
        return _showGirlVoiceSource;
    case eVoiceSourceType::Conversation:
        return _multiVoiceSource;
    case eVoiceSourceType::Zazudav:
        break;
    }
    // Also the result for a value outside the enum.
    return _zazudavVoiceSource;
}

Observable<Signal> AudioManager::PlayVoice(const std::string& voiceId, eVoiceSourceType type) {
    if (std::optional<AudioSettings> settings = Settings(); settings && settings->voiceMute) {
        return Rx::Timer(std::chrono::seconds(5)).AsSignal();
    }
    SoundSource* source = VoiceSource(type);
    // Each type has a single source, so a new voice cuts off the one before it of the same type
    // and leaves the others playing.
    source->Stop();
    source->SetCue(voiceId);
    source->loop = false;
    source->Play();
    Ref<SoundSource> watched(source);
    // A source that has been destroyed reads as `Error`, so whoever waits for the signal is
    // released and does not wait for ever.
    return Rx::EveryValueChanged([watched] { return watched ? watched->Status() : SoundStatus::Error; })
        .First([](SoundStatus status) { return IsEnded(status); })
        .AsSignal();
}

// Conversation voices are not counted, nor is a voice still in `Prep`.
bool AudioManager::IsPlayingVoice() const {
    return _zazudavVoiceSource->Status() == SoundStatus::Playing ||
           _showGirlVoiceSource->Status() == SoundStatus::Playing;
}

void AudioManager::StopVoice() {
    for (SoundSource* voice : {_zazudavVoiceSource, _showGirlVoiceSource, _multiVoiceSource}) {
        voice->Stop();
    }
}

void AudioManager::OnApplicationPause(bool paused) {
    _bgmSource->Pause(paused);
    for (SoundSource* voice : {_zazudavVoiceSource, _showGirlVoiceSource, _multiVoiceSource}) {
        // The IsPaused test lets the resuming call reach a source that was paused earlier; idle
        // voices are left alone.
        if (voice->Status() == SoundStatus::Playing || voice->IsPaused()) {
            voice->Pause(paused);
        }
    }
}

} // namespace zorvan

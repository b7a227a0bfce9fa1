/*
 * Plays the battle's voice lines and sound effects. Init makes two voice channels, a noise channel
 * and a set of effect channels, then loads the lines of the ships whose voice files are present.
 * PlayVoice chooses a channel by the kind of line and draws the line from the ship's pool, while
 * PlaySE chooses an effect channel by priority. Update watches the second voice channel, clears
 * its effect when a line ends and runs the callbacks that wait for that end. Init has to come
 * first, since both calls play nothing without what it sets up.
 */
#include "battle/view/effects/BattleVoiceManager.h"

#include "battle/units/UnitLogic.h"
#include "battle/view/effects/BattleViewContext.h"
#include "battle/view/effects/ViewRandom.h"
#include "core/Rx.h"
#include "data/state/PersistentDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/scene/Object.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"

#include <algorithm>
#include <chrono>

namespace zorvan {
namespace {

using Kind = ZazudavSerif::eBattleSerifType;

// A function-local static is built on first use, so a source can be installed at any point of
// start-up.
std::function<std::optional<AudioSettings>()>& SettingsSource() {
    static std::function<std::optional<AudioSettings>()> source;
    return source;
}

std::function<bool(int)>& VoiceCheck() {
    static std::function<bool(int)> check;
    return check;
}

std::optional<AudioSettings> StoredSettings() {
    PersistentDataManager* data = PersistentDataManager::instance();
    if (!data || !data->playerSettingPersistentData) {
        return std::nullopt;
    }
    const PlayerSettingPersistentData& stored = *data->playerSettingPersistentData;
    AudioSettings settings;
    settings.seVolume = stored.seVolume;
    settings.voiceVolume = stored.voiceVolume;
    settings.bgmVolume = stored.bgmVolume;
    settings.seMute = stored.seMute;
    settings.voiceMute = stored.voiceMute;
    settings.bgmMute = stored.bgmMute;
    return settings;
}

bool VoiceFilesPresent(int shipId) {
    // An installed check replaces the stored data's answer entirely, even when that answer would
    // differ.
    if (VoiceCheck()) {
        return VoiceCheck()(shipId);
    }
    PersistentDataManager* data = PersistentDataManager::instance();
    return SoundPersistentData::HasVoice(shipId) && data && data->soundPersistentData &&
           data->soundPersistentData->BattleVoiceExists(shipId, true);
}

std::string SoundFile(const std::string& name) {
    // A name without a save path gives an empty string, which EnsureSheet treats as a missing
    // file.
    return GameDefine::SoundSavePath(name).value_or(std::string());
}

/// Registers a sheet unless one of the name is there; null when its file cannot be read.
std::shared_ptr<CueSheet> EnsureSheet(const std::string& name, const std::string& acb, const std::string& awb) {
    AudioEngine& audio = AudioEngine::Instance();
    // A sheet already registered under the name wins, and the file names passed in are then
    // ignored.
    if (auto found = audio.FindCueSheet(name)) {
        return found;
    }
    std::string acbPath = SoundFile(acb);
    if (acbPath.empty()) {
        return nullptr;
    }
    return audio.RegisterCueSheet(name, acbPath, awb.empty() ? std::string() : SoundFile(awb));
}

} // namespace

void BattleVoiceManager::SoundVolume::Reflect(TypeBuilder<SoundVolume>& type) {
    type.Field("Sound", &SoundVolume::Sound).Field("Volume", &SoundVolume::Volume);
}

void BattleVoiceManager::SetSettingsSource(std::function<std::optional<AudioSettings>()> source) {
    SettingsSource() = std::move(source);
}

void BattleVoiceManager::SetVoiceCheck(std::function<bool(int)> check) {
    VoiceCheck() = std::move(check);
}

std::optional<AudioSettings> BattleVoiceManager::Settings() const {
    // An installed source is final: if it returns nothing, the stored settings are not tried.
    // Callers treat missing settings as full volume and not muted.
    return SettingsSource() ? SettingsSource()() : StoredSettings();
}

void BattleVoiceManager::SingletonAwake() {
    serifDict.clear();
    serifDictReverse.clear();
    cueSheetDict.clear();
    priorityDict.clear();
    // A root set by the template is kept; otherwise the first child serves.
    if (!ChannelRoot) {
        ChannelRoot = Ref<Object>(GetObject().Child(0));
    }
    // Fills the volume list before Init turns it into a lookup table.
    SyncSoundType();
}

void BattleVoiceManager::SingletonOnDestroy() {
    watches.Dispose();
    coolDown.Dispose();
}

SoundSource& BattleVoiceManager::MakeSource(const char* name, bool lowLatency) {
    // Creates the root on demand, so channels can be made without a prepared child object.
    Object* root = ChannelRoot.Get();
    if (!root) {
        root = &GetObject().CreateChild("Channels");
        ChannelRoot = Ref<Object>(root);
    }
    auto& source = root->CreateChild(name).AddComponent<SoundSource>();
    source.lowLatency = lowLatency;
    return source;
}

void BattleVoiceManager::Init(const SerifAssets& serifs) {
    // The voice channels are made once and used again by a later Init.
    if (!channel1) {
        channel1 = Ref<SoundSource>(&MakeSource("Voice1", false));
        channel2 = Ref<SoundSource>(&MakeSource("Voice2", false));
        noiseChannel = Ref<SoundSource>(&MakeSource("Noise", false));
    }
    EnsureSheet("Noise", "Noise.acb", "");
    seCueSheet = EnsureSheet("BattleSE", "BattleSE.acb", "BattleSE.awb");
    noiseChannel->SetCueSheet("Noise");

    // Drops the subscription of an earlier Init, so that repeated calls do not stack up phase
    // handlers.
    watches.Clear();
    Ref<BattleVoiceManager> self(this);
    InitPhase::Current()
        .AsObservable()
        .Subscribe([self](eInitPhase phase) {
            if (!self || phase == eInitPhase::Phase0) {
                return;
            }
            self->settingData = self->Settings();
            // Settings hold percentages: a voice volume of 80 becomes 0.8, and without settings
            // the volume is 1.
            float volume = self->settingData ? float(self->settingData->voiceVolume) / 100.0f : 1.0f;
            for (SoundSource* source : {self->channel1.Get(), self->channel2.Get(), self->noiseChannel.Get()}) {
                if (source) {
                    source->SetVolume(volume);
                }
            }
        })
        .AddTo(watches);
    // Gives Update a starting status to compare with, so a state from before Init is not taken for
    // a change.
    lastChannel2Status = channel2->Status();

    UpdateVolume();

    // SoundChannelCount matters only while this list is empty; changing it later adds or removes
    // no channels.
    if (seChannels.empty()) {
        for (int i = 0; i < SoundChannelCount; ++i) {
            SoundSource& source = MakeSource("SE", true);
            source.SetCueSheet("BattleSE");
            seChannels.push_back(Ref<SoundSource>(&source));
        }
    }
    priorityDict.clear();

    for (const auto& [shipId, asset] : serifs) {
        if (asset && VoiceFilesPresent(shipId)) {
            AddSerif(shipId, *asset);
        }
    }
}

void BattleVoiceManager::AddSerif(int shipId, const ZazudavSerif& asset) {
    // Both tables are replaced, so adding a ship again starts its lines afresh instead of doubling
    // them.
    LineTable& pools = serifDict[shipId] = LineTable();
    LineTable& played = serifDictReverse[shipId] = LineTable();
    for (const BattleSerif& line : asset.battleSerif) {
        if (!pools.contains(line.type)) {
            // Indexing alone creates the empty lists, one for lines still to be heard and one for
            // lines already played.
            pools[line.type];
            played[line.type];
        }
        pools[line.type].push_back(line);
    }
    std::string name = std::to_string(shipId);
    auto sheet = AudioEngine::Instance().RegisterCueSheet(name, SoundFile(GameDefine::BattleVoiceAcbName(shipId)),
                                                          SoundFile(GameDefine::BattleVoiceAwbName(shipId)));
    // The lines stay listed even if the sheet fails to register. PlayVoice goes by cueSheetDict,
    // so such a ship is treated as having no voice.
    if (sheet) {
        cueSheetDict[shipId] = sheet;
    }
}

std::optional<BattleVoiceManager::BattleSerif> BattleVoiceManager::GetSerif(int shipId, eBattleSerifType type) {
    auto ship = serifDict.find(shipId);
    if (ship == serifDict.end()) {
        return std::nullopt;
    }
    auto pool = ship->second.find(type);
    if (pool == ship->second.end() || pool->second.empty()) {
        return std::nullopt;
    }
    std::vector<BattleSerif>& lines = pool->second;
    std::vector<BattleSerif>& heard = serifDictReverse[shipId][type];
    int index = ViewRandom::Index(static_cast<int>(lines.size()));
    BattleSerif line = lines[index];
    heard.push_back(line);
    lines.erase(lines.begin() + index);
    if (lines.empty()) {
        lines.swap(heard);
    }
    return line;
}

bool BattleVoiceManager::IsPlaying(const SoundSource* source) const {
    // A line just started counts as playing, though the mixer has not taken it up yet.
    SoundStatus status = source ? source->Status() : SoundStatus::Stop;
    return status == SoundStatus::Prep || status == SoundStatus::Playing;
}

void BattleVoiceManager::PlayVoice(int shipId, eBattleSerifType type, bool isEffect, std::function<void()> callback) {
    std::optional<AudioSettings> settings = Settings();
    // When voices are muted or the ship has no sheet, the callback runs at once, so a caller
    // waiting for the voice can go on.
    if ((settings && settings->voiceMute) || !cueSheetDict.contains(shipId) || !channel2) {
        if (callback) {
            callback();
        }
        return;
    }
    std::string sheet = std::to_string(shipId);
    switch (type) {
    case Kind::BattleStart: {
        std::optional<BattleSerif> line = GetSerif(shipId, type);
        if (!line) {
            return;
        }
        channel2->SetCueSheet(sheet);
        channel2->SetCue(line->id);
        channel2->SetControl(SoundSource::voiceEffectControl, 0);
        channel2->Play();
        return;
    }
    case Kind::Select:
    case Kind::Move: {
        // Tested before a line is drawn, so a refused request does not use one up. Select and Move
        // lines never cut off what is playing on channel1.
        if (IsPlaying(channel1.Get())) {
            return;
        }
        std::optional<BattleSerif> line = GetSerif(shipId, type);
        if (!line) {
            return;
        }
        channel1->SetCueSheet(sheet);
        channel1->SetCue(line->id);
        channel1->Play();
        return;
    }
    case Kind::ReleaseSkill:
    case Kind::Die:
    case Kind::S:
    case Kind::A:
    case Kind::B: {
        // Drawn before any channel is stopped, so a ship without such a line interrupts nothing.
        std::optional<BattleSerif> line = GetSerif(shipId, type);
        if (!line) {
            return;
        }
        // These kinds take precedence: they silence both voice channels before starting on
        // channel2.
        channel1->Stop();
        channel2->Stop();
        channel2->SetCueSheet(sheet);
        channel2->SetCue(line->id);
        channel2->SetControl(SoundSource::voiceEffectControl, isEffect ? 0.9f : 0.0f);
        noiseChannel->Stop();
        channel2->Play();
        WaitForEnd(std::move(callback));
        return;
    }
    case Kind::FlagShipDamaged:
    case Kind::Kill: {
        // Gives way to a line on channel2 and to the pause after the last such line, again before
        // the pool is touched.
        if (isCoolDown || IsPlaying(channel2.Get())) {
            return;
        }
        std::optional<BattleSerif> line = GetSerif(shipId, type);
        if (!line) {
            return;
        }
        if (isEffect) {
            channel2->SetControl(SoundSource::voiceEffectControl, 0.9f);
            noiseChannel->Play(0);
        } else {
            channel2->SetControl(SoundSource::voiceEffectControl, 0);
            noiseChannel->Stop();
        }
        channel2->SetCueSheet(sheet);
        channel2->SetCue(line->id);
        channel2->Stop();
        channel2->Play();
        StartCoolDown();
        return;
    }
    case Kind::PassiveSkill:
    default:
        return;
    }
}

void BattleVoiceManager::WaitForEnd(std::function<void()> callback) {
    // Callbacks collect here, and Update runs all of them at the next end of channel2, whichever
    // line that belongs to.
    if (callback) {
        waiting.push_back(std::move(callback));
    }
}

void BattleVoiceManager::Update() {
    if (!channel2) {
        return;
    }
    SoundStatus status = channel2->Status();
    // Acts on the change to PlayEnd, not on the state, so the effect is cleared once per line and
    // not in every later frame.
    if (status != lastChannel2Status && status == SoundStatus::PlayEnd) {
        channel2->SetControl(SoundSource::voiceEffectControl, 0);
        if (noiseChannel) {
            noiseChannel->Stop();
        }
    }
    lastChannel2Status = status;
    // An error counts as an end too, or the callbacks would wait for a line that cannot finish.
    if (!waiting.empty() && (status == SoundStatus::PlayEnd || status == SoundStatus::Error)) {
        std::vector<std::function<void()>> done;
        // The list is emptied before the calls, because a callback may start another voice and add
        // to waiting while this loop runs.
        done.swap(waiting);
        for (auto& callback : done) {
            callback();
        }
    }
}

void BattleVoiceManager::StartCoolDown() {
    isCoolDown = true;
    // Stops the earlier timer, which would otherwise end the new cool-down too soon. The unscaled
    // clock keeps its length independent of game speed.
    coolDown.Dispose();
    Ref<BattleVoiceManager> self(this);
    coolDown = Rx::Timer(std::chrono::seconds(DEFUALT_COOL_DOWN), Scheduler::Unscaled()).Subscribe([self](int64_t) {
        if (self) {
            self->isCoolDown = false;
        }
    });
}

void BattleVoiceManager::PlayVoiceFromRandom(eBattleSerifType type, std::function<void()> onFinish) {
    if (serifDict.empty()) {
        if (onFinish) {
            onFinish();
        }
        return;
    }
    auto ship = serifDict.begin();
    // Each ship with loaded lines is equally likely, however many lines it has. A map has no
    // random access, so the iterator is stepped forward.
    std::advance(ship, ViewRandom::Index(static_cast<int>(serifDict.size())));
    int shipId = ship->first;
    bool effect = false;
    auto kind = static_cast<int32_t>(type);
    // Relies on the numeric order of the enum: kinds from Select to Die, both included, can get
    // the effect.
    if (kind >= static_cast<int32_t>(Kind::Select) && kind <= static_cast<int32_t>(Kind::Die)) {
        auto& selected = BattleViewContext::Current().SelectedUnit;
        UnitLogic* unit = selected ? selected() : nullptr;
        // With ship 5 selected and ship 7 speaking, the effect is on; with ship 7 selected, or no
        // unit at all, it is off.
        effect = unit && unit->Status && unit->Status->ShipId != shipId;
    }
    PlayVoice(shipId, type, effect, std::move(onFinish));
}

std::pair<int, std::optional<BattleVoiceManager::BattleSerif>>
BattleVoiceManager::GenerateBattleVoiceSerif(eBattleSerifType type) {
    if (serifDict.empty()) {
        return {0, std::nullopt};
    }
    auto ship = serifDict.begin();
    std::advance(ship, ViewRandom::Index(static_cast<int>(serifDict.size())));
    auto pool = ship->second.find(type);
    if (pool == ship->second.end() || pool->second.empty()) {
        return {0, std::nullopt};
    }
    // Reads the first line without drawing it, so the pool's rotation is unchanged. Ship id 0 with
    // no line is the answer when nothing was found.
    return {ship->first, pool->second.front()};
}

void BattleVoiceManager::UnLoadVoice() {
    // Sheets were registered under the ship's id as text, so the same text removes them. The line
    // tables remain, but PlayVoice finds no sheet and finishes at once.
    for (const auto& [shipId, sheet] : cueSheetDict) {
        AudioEngine::Instance().RemoveCueSheet(std::to_string(shipId));
    }
    cueSheetDict.clear();
}

void BattleVoiceManager::UpdateVolume() {
    SoundVolumeDict.clear();
    for (const SoundVolume& entry : SpecificSoundVolume) {
        // If a sound is listed twice, the later entry wins.
        SoundVolumeDict[entry.Sound] = entry.Volume;
    }
}

void BattleVoiceManager::SyncSoundType() {
    // Adds a factor of 1 for each sound from 1 up to SpecialDeath that has no entry, leaving
    // listed factors untouched. A sound numbered beyond SpecialDeath gets no entry here, and
    // PlaySE falls back to 1 for it.
    for (int32_t value = 1; value <= static_cast<int32_t>(eBattleSEType::SpecialDeath); ++value) {
        auto sound = static_cast<eBattleSEType>(value);
        bool listed = std::any_of(SpecificSoundVolume.begin(), SpecificSoundVolume.end(),
                                  [sound](const SoundVolume& entry) { return entry.Sound == sound; });
        if (!listed) {
            SpecificSoundVolume.push_back({sound, 1});
        }
    }
}

int BattleVoiceManager::ChannelPriority(size_t index) const {
    auto found = priorityDict.find(index);
    return found == priorityDict.end() ? 0 : found->second;
}

std::optional<size_t> BattleVoiceManager::GetBestChannelIndex() {
    std::optional<size_t> best;
    int bestPriority = 0;
    int64_t bestTime = 0;
    for (size_t i = 0; i < seChannels.size(); ++i) {
        SoundSource* channel = seChannels[i].Get();
        if (!channel) {
            continue;
        }
        int priority = ChannelPriority(i);
        SoundStatus status = channel->Status();
        // A channel that has gone quiet loses its old priority. If channel 0 plays at priority 2
        // and channel 1 is idle with a stored 5, channel 1 drops to 0 and is chosen.
        if (status != SoundStatus::Prep && status != SoundStatus::Playing) {
            priorityDict[i] = 0;
            priority = 0;
        }
        int64_t time = channel->TimeMs();
        if (!best || priority < bestPriority) {
            best = i;
            bestPriority = priority;
            bestTime = 0;
        } else if (priority == bestPriority && time > bestTime) {
            best = i;
            bestTime = time;
        }
    }
    return best;
}

void BattleVoiceManager::PlaySE(eBattleSEType seType) {
    std::optional<AudioSettings> settings = Settings();
    if (seType == eBattleSEType::None || (settings && settings->seMute)) {
        return;
    }
    auto cue = static_cast<int>(seType);
    if (!seCueSheet || !seCueSheet->HasCue(cue)) {
        return;
    }
    std::optional<size_t> index = GetBestChannelIndex();
    if (!index) {
        return;
    }
    int priority = SoundPriority(seType);
    // The channel offered is of the lowest priority, so if even that one outranks the new sound,
    // the sound is dropped. An equal priority takes the channel over.
    if (priority < ChannelPriority(*index)) {
        return;
    }
    priorityDict[*index] = priority;
    auto factor = SoundVolumeDict.find(seType);
    // The three factors multiply: a general volume of 0.8, a factor of 0.5 and a setting of 50
    // give 0.2.
    float volume = GeneralSoundVolume * (factor == SoundVolumeDict.end() ? 1.0f : factor->second) *
                   (settings ? float(settings->seVolume) / 100.0f : 1.0f);
    SoundSource& channel = *seChannels[*index];
    channel.SetVolume(volume);
    channel.Play(cue);
}

void BattleVoiceManager::Reflect(TypeBuilder<BattleVoiceManager>& type) {
    // SoundVolumeDict is not reflected, as UpdateVolume derives it from SpecificSoundVolume.
    type.Field("ChannelRoot", &BattleVoiceManager::ChannelRoot)
        .Field("SoundChannelCount", &BattleVoiceManager::SoundChannelCount)
        .Field("GeneralSoundVolume", &BattleVoiceManager::GeneralSoundVolume)
        .Field("SpecificSoundVolume", &BattleVoiceManager::SpecificSoundVolume);
}

} // namespace zorvan

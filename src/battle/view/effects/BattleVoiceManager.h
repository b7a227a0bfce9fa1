#pragma once

#include "battle/view/effects/PlayBattleSE.h"
#include "core/CompositeDisposable.h"
#include "core/Disposable.h"
#include "data/state/port/ZazudavSerif.h"
#include "engine/audio/SoundStatus.h"
#include "framework/AudioManager.h"
#include "framework/JSingletonComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zorvan {

class CueSheet;
class SoundSource;

/// The one player of ship voices and sound effects in a battle. It keeps, per ship and kind of line, the lines not
/// yet heard in the current round, decides by the kind whether a line cuts in, waits or is dropped, puts the radio
/// effect on the voices of ships other than the selected one, and plays effects on a fixed set of channels where a
/// more important effect is never cut by a lesser one. Its random choices are the views' own.
class BattleVoiceManager : public J::SingletonComponent<BattleVoiceManager> {
public:
    using eBattleSerifType = ZazudavSerif::eBattleSerifType;
    using BattleSerif = ZazudavSerif::BattleSerif;
    using LineTable = std::map<eBattleSerifType, std::vector<BattleSerif>>;
    /// The line assets of the battle's ships, in the order they were loaded.
    using SerifAssets = std::vector<std::pair<int, std::shared_ptr<const ZazudavSerif>>>;

    struct SoundVolume {
        eBattleSEType Sound = eBattleSEType::None;
        float Volume = 1;
        static void Reflect(TypeBuilder<SoundVolume>& type);
    };

    static constexpr int DEFUALT_COOL_DOWN = 3;

    Ref<Object> ChannelRoot;
    int SoundChannelCount = 8;
    float GeneralSoundVolume = 1;
    std::vector<SoundVolume> SpecificSoundVolume;
    std::map<eBattleSEType, float> SoundVolumeDict;

    /// Sets up the channels and sheets and registers the voices of the ships whose lines and voice files are there.
    /// Once per battle, after the HUD.
    void Init(const SerifAssets& serifs);
    void PlayVoice(int shipId, eBattleSerifType type, bool isEffect, std::function<void()> callback = nullptr);
    void PlayVoiceFromRandom(eBattleSerifType type, std::function<void()> onFinish = nullptr);
    /// A random ship with lines and the first line of `type` in its pool; (0, none) when no ship has lines or the
    /// ship has none of that kind.
    std::pair<int, std::optional<BattleSerif>> GenerateBattleVoiceSerif(eBattleSerifType type);
    void UnLoadVoice();
    void PlaySE(eBattleSEType seType);
    static int SoundPriority(eBattleSEType type) { return zorvan::SoundPriority(type); }
    void UpdateVolume();
    /// Gives `SpecificSoundVolume` an entry of volume 1 for every effect that has none, so that a scene lists each
    /// effect it may tune; the entries it sets already stay.
    void SyncSoundType();

    /// A line of the kind from the ship's pool, taken out of the round; none without one.
    std::optional<BattleSerif> GetSerif(int shipId, eBattleSerifType type);
    /// The channel an effect would go to now, or none.
    std::optional<size_t> GetBestChannelIndex();

    // What the battle reads and tests look at.
    SoundSource* Channel1() const { return channel1.Get(); }
    SoundSource* Channel2() const { return channel2.Get(); }
    SoundSource* NoiseChannel() const { return noiseChannel.Get(); }
    const std::vector<Ref<SoundSource>>& SeChannels() const { return seChannels; }
    const std::map<int, LineTable>& SerifDict() const { return serifDict; }
    bool IsCoolDown() const { return isCoolDown; }
    int ChannelPriority(size_t index) const;
    /// Where the settings come from; by default the stored player settings.
    static void SetSettingsSource(std::function<std::optional<AudioSettings>()> source);
    /// Which ships have their voice files on the device; by default the sound catalogue.
    static void SetVoiceCheck(std::function<bool(int shipId)> check);

    static void Reflect(TypeBuilder<BattleVoiceManager>& type);

protected:
    void SingletonAwake() override;
    void SingletonOnDestroy() override;
    void Update() override;

private:
    void AddSerif(int shipId, const ZazudavSerif& asset);
    void StartCoolDown();
    void WaitForEnd(std::function<void()> callback);
    SoundSource& MakeSource(const char* name, bool lowLatency);
    bool IsPlaying(const SoundSource* source) const;
    std::optional<AudioSettings> Settings() const;

    Ref<SoundSource> channel1;
    Ref<SoundSource> channel2;
    Ref<SoundSource> noiseChannel;
    std::map<int, std::shared_ptr<CueSheet>> cueSheetDict;
    std::map<int, LineTable> serifDict;
    std::map<int, LineTable> serifDictReverse;
    std::vector<Ref<SoundSource>> seChannels;
    std::shared_ptr<CueSheet> seCueSheet;
    bool isCoolDown = false;
    Disposable coolDown;
    std::optional<AudioSettings> settingData;
    std::map<size_t, int> priorityDict;
    SoundStatus lastChannel2Status = SoundStatus::Stop;
    /// The callbacks that wait for the interrupting line on channel 2 to end.
    std::vector<std::function<void()>> waiting;
    CompositeDisposable watches;
};

} // namespace zorvan

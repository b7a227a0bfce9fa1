/*
 * Checks which voice lines and sound effects are played, dropped or delayed. SetUp writes real cue
 * sheets to a temporary folder, points the game's data path at it and gives a BattleVoiceManager
 * the lines of ship 7. Tests then ask for sounds and look at the remaining lines, the channels and
 * the callbacks. Sound time moves through AudioEngine's Advance, apart from battle and drawn time.
 * The audio engine and the manager's hooks are shared by the process, so TearDown has to undo
 * them.
 */
#include "EffectsFixture.h"
#include "battle/view/effects/BattleVoiceManager.h"
#include "battle/view/effects/PlayBattleSE.h"
#include "core/Log.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/bank/CueSheetFile.h"
#include "framework/GameDefine.h"
#include "framework/Settings.h"

#include <unistd.h>

#include <filesystem>
#include <set>

namespace zorvan {
namespace {

namespace fs = std::filesystem;
using Kind = ZazudavSerif::eBattleSerifType;

// Fills the wave with a repeating ramp from -1000 to 999, at 48000 samples a second: 0.5 s gives
// 24000 samples.
std::shared_ptr<Wave> Tone(double seconds) {
    auto wave = std::make_shared<Wave>();
    for (int i = 0; i < static_cast<int>(seconds * 48000); ++i) {
        wave->samples.push_back(static_cast<int16_t>((i * 97) % 2000 - 1000));
    }
    return wave;
}

class Voices : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        fs::create_directories(dir / "Sound/BattleVoice");
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", dir.string()}});
        CueSheetContent effects;
        effects.bankWaves.push_back(Tone(0.5));
        // Cue ids equal the enum's values and all use the one wave at index 0, so any effect lasts
        // 0.5 s.
        for (int id = 1; id <= 27; ++id) {
            effects.cues.push_back({id, EnumToString(static_cast<eBattleSEType>(id)), WaveStore::Bank, 0});
        }
        ASSERT_EQ(WriteCueSheetFiles(effects, Path("BattleSE.acb"), Path("BattleSE.awb")), "");
        CueSheetContent noise;
        noise.sheetWaves.push_back(Tone(0.2));
        noise.cues.push_back({0, "Static", WaveStore::Sheet, 0, true});
        // The tone sits in the sheet itself and not in a bank, so there is no second file to name.
        ASSERT_EQ(WriteCueSheetFiles(noise, Path("Noise.acb"), ""), "");
        CueSheetContent lines;
        lines.bankWaves.push_back(Tone(0.3));
        for (const char* name : {"k1", "k2", "k3", "s1"}) {
            // Ids count up from 0 with the size of the list. The names must match the line ids
            // given to the asset below, and the file name 7 must match the key passed to Init.
            lines.cues.push_back({static_cast<int>(lines.cues.size()), name, WaveStore::Bank, 0});
        }
        ASSERT_EQ(WriteCueSheetFiles(lines, Path("BattleVoice/7.acb"), Path("BattleVoice/7.awb")), "");
        AudioEngine::Instance().Open(AudioEngine::Output::Manual);
        BattleVoiceManager::SetVoiceCheck([](int) { return true; });
        // Asks the fixture's member anew each time, so a test can mute sounds midway by changing
        // settings.
        BattleVoiceManager::SetSettingsSource([this] { return settings; });
        auto asset = std::make_shared<ZazudavSerif>();
        for (auto [id, kind] :
             {std::pair{"k1", Kind::Kill}, {"k2", Kind::Kill}, {"k3", Kind::Kill}, {"s1", Kind::Select}}) {
            ZazudavSerif::BattleSerif line;
            line.id = id;
            line.type = kind;
            asset->battleSerif.push_back(line);
        }
        Object& object = world.CreateObject("Voices");
        // The child is in place before the manager is added and initialised.
        object.CreateChild("Channels");
        voices = &object.AddComponent<BattleVoiceManager>();
        voices->Init({{7, asset}});
    }
    void TearDown() override {
        // The settings hook captures this fixture, so it must not outlive it.
        BattleVoiceManager::SetVoiceCheck(nullptr);
        BattleVoiceManager::SetSettingsSource(nullptr);
        for (const char* name : {"BattleSE", "Noise", "7"}) {
            // The sheets leave the engine before their files are deleted, and a later test can
            // load the same names afresh.
            AudioEngine::Instance().RemoveCueSheet(name);
        }
        fs::remove_all(dir);
        EffectsFixture::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir / "Sound" / name).string(); }
    // Counts the lines not yet used up. It throws if ship 7 has no entry for the kind, so it suits
    // Kill and Select here.
    size_t Left(Kind kind) { return voices->SerifDict().at(7).at(kind).size(); }

    // The process id keeps test processes that run side by side out of each other's files.
    fs::path dir = fs::temp_directory_path() / fmt::format("zorvan-voices-{}", getpid());
    std::optional<AudioSettings> settings = AudioSettings{};
    BattleVoiceManager* voices = nullptr;
};

TEST_F(Voices, EveryLineOfAKindIsHeardOnceBeforeAnyComesAgain) {
    // Later rounds show that the lines are refilled once used up. Each round is compared as a set,
    // since the order within it is free.
    for (int round = 0; round < 3; ++round) {
        std::set<std::string> heard;
        for (int i = 0; i < 3; ++i) {
            auto line = voices->GetSerif(7, Kind::Kill);
            ASSERT_TRUE(line);
            heard.insert(line->id);
        }
        EXPECT_EQ(heard, (std::set<std::string>{"k1", "k2", "k3"})) << round;
    }
}

TEST_F(Voices, KillLinesKeepTheirDistanceAndKindsWithoutLinesPlayNothing) {
    voices->PlayVoice(7, Kind::Kill, false);
    EXPECT_EQ(Left(Kind::Kill), 2u);
    EXPECT_TRUE(voices->IsCoolDown());
    voices->PlayVoice(7, Kind::Kill, true);
    // The dropped request must not use up a line either, so two are still left.
    EXPECT_EQ(Left(Kind::Kill), 2u) << "a second line within 3 s is dropped";
    bool called = false;
    // No ReleaseSkill line, PassiveSkill and kinds past B: nothing plays and nothing calls back.
    for (Kind kind : {Kind::ReleaseSkill, Kind::PassiveSkill, static_cast<Kind>(11)}) {
        voices->PlayVoice(7, kind, false, [&] { called = true; });
    }
    EXPECT_FALSE(called);
    auto [ship, line] = voices->GenerateBattleVoiceSerif(Kind::S);
    EXPECT_EQ(ship, 0);
    EXPECT_FALSE(line);
    // Muted voices, or a ship without voices, call back at once.
    voices->PlayVoice(8, Kind::Die, false, [&] { called = true; });
    EXPECT_TRUE(called);
    called = false;
    settings->voiceMute = true;
    voices->PlayVoice(7, Kind::Select, false, [&] { called = true; });
    EXPECT_TRUE(called);
    // A muted request calls back but leaves its line unspent.
    EXPECT_EQ(Left(Kind::Select), 1u);
}

TEST_F(Voices, AMoveLineWaitsForNothingWhileASelectLinePlays) {
    voices->PlayVoice(7, Kind::Select, false);
    ASSERT_NE(voices->Channel1()->Status(), SoundStatus::Stop);
    // Ship 7 was given no Move lines, so count is used, which neither throws nor adds an entry.
    size_t before = voices->SerifDict().at(7).count(Kind::Move);
    voices->PlayVoice(7, Kind::Move, false);
    EXPECT_EQ(voices->SerifDict().at(7).count(Kind::Move), before);
    EXPECT_NE(voices->Channel1()->Status(), SoundStatus::Stop);
}

TEST_F(Voices, EffectsNeverCutAMoreImportantOneShort) {
    EXPECT_EQ(BattleVoiceManager::SoundPriority(eBattleSEType::None), 0);
    EXPECT_EQ(BattleVoiceManager::SoundPriority(eBattleSEType::HitLarge), 3);
    EXPECT_EQ(BattleVoiceManager::SoundPriority(eBattleSEType::SpecialDeath), 1);
    size_t channels = voices->SeChannels().size();
    ASSERT_EQ(channels, 8u);
    for (size_t i = 0; i < channels; ++i) {
        voices->PlaySE(eBattleSEType::HitLarge);
    }
    for (size_t i = 0; i < channels; ++i) {
        EXPECT_EQ(voices->ChannelPriority(i), 3) << i;
    }
    // The tones last 0.5 s, so after 0.05 s all eight channels are still busy with priority 3 and
    // the small hit finds no place.
    AudioEngine::Instance().Advance(0.05);
    voices->PlaySE(eBattleSEType::HitSmall);
    for (size_t i = 0; i < channels; ++i) {
        EXPECT_EQ(voices->ChannelPriority(i), 3) << i;
    }
    // Once they have played out, a channel is idle again and anything may have it.
    AudioEngine::Instance().Advance(1.0);
    voices->PlaySE(eBattleSEType::HitSmall);
    // Which idle channel takes a sound is left open, so priorities are counted and not read by
    // index.
    auto priorities = [&] {
        std::multiset<int> all;
        for (size_t i = 0; i < channels; ++i) {
            all.insert(voices->ChannelPriority(i));
        }
        return all;
    };
    EXPECT_EQ(priorities().count(1), 1u);
    // A channel that has played out reports 0 again, which leaves seven of the eight at that
    // value.
    EXPECT_EQ(priorities().count(0), channels - 1);
    settings->seMute = true;
    voices->PlaySE(eBattleSEType::HitLarge);
    EXPECT_EQ(priorities().count(3), 0u);
}

TEST_F(Voices, ARandomShipsLineIsHeardOverTheAirWhileAnotherShipIsSelected) {
    MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
    UnitLogic* other = AddShip(Unit(1, 1, 1));
    // The selected ship is not the speaker: ship 7 alone has lines, and this unit is another one.
    // That sends the line to the second channel with the radio effect.
    BattleViewContext::Current().SelectedUnit = [other] { return other; };
    voices->PlayVoiceFromRandom(Kind::Kill);
    EXPECT_FLOAT_EQ(voices->Channel2()->Control(SoundSource::voiceEffectControl), 0.9f);
    EXPECT_NE(voices->NoiseChannel()->Status(), SoundStatus::Stop) << "the radio static comes with it";
}

TEST_F(Voices, AnEffectOnATemplateWaitsItsTenthOfBattleTimeAndNotWhenTurnedOff) {
    EXPECT_EQ(voices->SpecificSoundVolume.size(), 27u) << "every effect but none may be tuned";
    Session();
    auto busy = [&] {
        int count = 0;
        for (const auto& channel : voices->SeChannels()) {
            // Both Stop and PlayEnd count as idle; any other status adds one.
            count += channel->Status() == SoundStatus::Stop || channel->Status() == SoundStatus::PlayEnd ? 0 : 1;
        }
        return count;
    };
    Object& splash = world.CreateObject("Splash");
    // The object stays off while the part is set up, so that switching it on finds the effect and
    // the time mode already chosen.
    splash.SetActive(false);
    auto& sound = splash.AddComponent<PlayBattleSE>();
    sound.se = eBattleSEType::WaterSmash;
    sound.useLsTime = true;
    splash.SetActive(true);
    Renders(5);
    EXPECT_EQ(busy(), 0) << "rendered frames are not battle time";
    Frames(1);
    EXPECT_EQ(busy(), 1);
    // Lets the 0.5 s tone play out, so the count starts from zero for the next check.
    AudioEngine::Instance().Advance(3.0);
    splash.SetActive(false);
    splash.SetActive(true);
    // Switched on and off again before any battle time has passed. Three frames are well beyond
    // the tenth of a second, so a wait left running would be heard.
    splash.SetActive(false);
    Frames(3);
    EXPECT_EQ(busy(), 0) << "turned off before its time, it stays silent";
}

} // namespace
} // namespace zorvan

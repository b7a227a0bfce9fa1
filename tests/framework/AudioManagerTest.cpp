/*
 * Tests music, voices, effects and volumes of the audio manager against cue sheets written to a
 * temporary folder. The sound engine runs on manual output, so sound moves on only when Play
 * advances it, in step with world frames. Engine, init phase, main queue and the manager's static
 * settings outlive a test, so SetUp puts them in a known state before the manager exists and
 * TearDown takes them back after it is gone. Tests change the settings member and the manager
 * reads it through a callback.
 */
#include "framework/AudioManager.h"

#include "WorldFixture.h"
#include "core/TempFolder.h"
#include "engine/audio/AudioEngine.h"
#include "framework/GameDefine.h"
#include "framework/InitPhase.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorvan {
namespace {

namespace fs = std::filesystem;

// A constant sample value is enough, as the tests look at status, time and volume and never at the
// signal.
std::shared_ptr<Wave> Tone(double seconds) {
    auto wave = std::make_shared<Wave>();
    wave->samples.assign(static_cast<size_t>(seconds * wave->sampleRate), 1000);
    return wave;
}

// Writes a sheet and its bank as a pair, with a single wave however many cues are given. An empty
// string from the writer means success. The fatal check leaves only this function, so a failed
// write marks the test as failed but the caller goes on.
void WriteSheet(const fs::path& folder, const std::string& name, std::vector<Cue> cues, double seconds = 0.2) {
    fs::create_directories(folder);
    CueSheetContent content;
    content.bankWaves.push_back(Tone(seconds));
    content.cues = std::move(cues);
    ASSERT_EQ(WriteCueSheetFiles(content, (folder / (name + ".acb")).string(), (folder / (name + ".awb")).string()),
              "");
}

/// The manager on the manual sound output, with built-in sound in "package" and downloads under "data/Sound".
struct AudioManagerTest : testing::WorldFixture {
    testing::TempFolder folder;
    AudioSettings settings;
    AudioManager* audio = nullptr;
    std::vector<std::string> fetchedAgain;

    void SetUp() override {
        WorldFixture::SetUp();
        // The engine is a process-wide singleton; whatever an earlier user left open is closed
        // before the manual output is opened.
        AudioEngine::Instance().Close();
        ASSERT_TRUE(AudioEngine::Instance().Open(AudioEngine::Output::Manual));
        fs::path package = folder / "package";
        fs::path sound = folder / "data/Sound";
        WriteSheet(package, "CommonSE", {{0, "OK"}, {3, "Error"}});
        WriteSheet(package, "BGM01", {{0, "Title"}});
        WriteSheet(sound, "BGM02", {{0, "Map"}});
        for (const char* voice : {"VoiceA", "VoiceB"}) {
            WriteSheet(sound, voice, {{0, "Hello"}, {1, "Bye"}}, 0.1);
        }
        WriteSheet(sound / "ConversationVoice", "7", {{0, "Line"}});
        // Files, paths and callbacks must all be ready before the manager is created, since it
        // takes up BGM01 without being asked to.
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", (folder / "data").string()}});
        AudioManager::SetPackageSoundFolder(package);
        // Returns a copy of the current member on each call, so a test can change settings midway
        // and the next read sees it.
        AudioManager::SetSettingsSource([this] { return settings; });
        // Stands for the sound catalogue: each file that did not load is noted as fetched again.
        AudioEngine::Instance().SetRepair([this](const UnreadableCueSheet& sheet) {
            for (const std::string& file : sheet.files) {
                // Names are noted relative to the download folder with forward slashes, such as
                // "ConversationVoice/7.acb", so expected values are the same on every platform.
                fetchedAgain.push_back(fs::path(file).lexically_relative(folder / "data/Sound").generic_string());
            }
            return true;
        });
        // The manager is created during Phase0 and the phase moves on afterwards; TearDown sets it
        // back for the next test.
        InitPhase::Set(eInitPhase::Phase0);
        audio = &world.CreateObject("Audio").AddComponent<AudioManager>();
        InitPhase::Set(eInitPhase::Phase1);
    }
    void TearDown() override {
        world.Destroy(audio->GetObject());
        // Runs frames so that the destruction is carried out while the engine and the callbacks
        // are still there.
        Frames();
        InitPhase::Set(eInitPhase::Phase0);
        // Both callbacks hold this fixture's address, so they are taken out before it is
        // destroyed.
        AudioManager::SetSettingsSource({});
        AudioEngine::Instance().SetRepair({});
        // Registered sheets live in the engine and would be found by the next test. The
        // conversation file "7" is registered as "Conversation7", hence that name here.
        for (const char* sheet : {"CommonSE", "BGM01", "BGM02", "VoiceA", "VoiceB", "Conversation7"}) {
            AudioEngine::Instance().RemoveCueSheet(sheet);
        }
        AudioEngine::Instance().Close();
        // Work still queued is run now, so that it does not spill into a later test.
        MainQueue::Instance().Drain();
        WorldFixture::TearDown();
    }
    /// Sound and frames move on together.
    void Play(double seconds) {
        // Steps of 0.05 s: Play(0.1) makes two, and a remainder shorter than a step still gets a
        // full one.
        for (double t = 0; t < seconds; t += 0.05) {
            AudioEngine::Instance().Advance(0.05);
            Frames(1, 0.05);
        }
    }
    bool Registered(const char* sheet) const { return AudioEngine::Instance().FindCueSheet(sheet) != nullptr; }
};

TEST_F(AudioManagerTest, TitleMusicLoopsAndIsNotRestarted) {
    EXPECT_EQ(audio->PrevBGM(), "BGM01");
    EXPECT_EQ(audio->BgmSource()->CueSheetName(), "BGM01");
    Play(0.1);
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Playing);
    // No time passes between the two readings, so a restart would show as a position back at the
    // beginning.
    int64_t heard = audio->BgmSource()->TimeMs();
    audio->PlayBGM("BGM01");
    EXPECT_EQ(audio->BgmSource()->TimeMs(), heard) << "the music playing goes on";
    // The tone lasts 0.2 s and 0.4 s have now gone by, so the music must have begun again by
    // itself.
    Play(0.3);
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Playing) << "a pass that ended starts again";

    audio->PlayBGM("BGM02");
    EXPECT_EQ(audio->PrevBGM(), "BGM02");
    EXPECT_FALSE(Registered("BGM01")) << "the old sheet was released";
    Play(0.1);
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Playing);
}

TEST_F(AudioManagerTest, MusicComesBackAfterAStopOrAMissingFile) {
    Play(0.1);
    // An empty name stops the music but leaves the remembered name. The next request for BGM01
    // therefore matches that name and must still start playback, so the name alone cannot decide
    // that nothing is to be done.
    audio->PlayBGM("");
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Stop);
    EXPECT_EQ(audio->PrevBGM(), "BGM01");
    audio->PlayBGM("BGM01");
    Play(0.1);
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Playing) << "the same name starts stopped music again";

    // A sheet that cannot be loaded stops the current music and does not become the remembered
    // name.
    audio->PlayBGM("BGM99");
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Stop);
    EXPECT_EQ(audio->PrevBGM(), "BGM01");
    audio->PlayBGM("BGM01");
    Play(0.1);
    EXPECT_EQ(audio->BgmSource()->Status(), SoundStatus::Playing);

    audio->StopBGM();
    audio->PlayBGM("BGM01");
    // No time has been advanced since the request, so the check is only that the source has left
    // the stopped state.
    EXPECT_NE(audio->BgmSource()->Status(), SoundStatus::Stop);

    // The path leads back to a BGM02 sheet that does exist, so it is the form of the name that
    // gets it refused, not a missing file.
    audio->PlayBGM("../Sound/BGM02");
    EXPECT_EQ(audio->PrevBGM(), "BGM01") << "names that leave the folder are refused";
}

TEST_F(AudioManagerTest, SharedVoiceSheetIsKept) {
    audio->SetZazudavVoiceCue("VoiceA");
    audio->SetShowGirlVoiceCue("VoiceA");
    // Two sources share VoiceA, and only one lets go of it here. The sheet may be released only
    // when the second changes over as well.
    audio->SetZazudavVoiceCue("VoiceB");
    EXPECT_TRUE(Registered("VoiceA")) << "the show girl still speaks from it";
    EXPECT_TRUE(audio->IsVoiceInUse("VoiceA"));
    audio->SetShowGirlVoiceCue("VoiceB");
    EXPECT_FALSE(Registered("VoiceA"));
    EXPECT_FALSE(audio->IsVoiceInUse("VoiceA"));

    // A voice that fails to load leaves the source on the sheet it had.
    audio->SetZazudavVoiceCue("Missing");
    EXPECT_EQ(audio->VoiceSource(AudioManager::eVoiceSourceType::Zazudav)->CueSheetName(), "VoiceB");
    audio->SetConversationVoiceCue("7");
    EXPECT_EQ(audio->VoiceSource(AudioManager::eVoiceSourceType::Conversation)->CueSheetName(), "Conversation7");
}

// A voice file that is missing from the device, or cut short, goes to the sound catalogue to be fetched again, and
// the source keeps what it had.
TEST_F(AudioManagerTest, AVoiceFileMissingOrDamagedIsFetchedAgain) {
    using Type = AudioManager::eVoiceSourceType;
    const fs::path sound = folder / "data/Sound";
    // files damages the disk, load asks for the voice, and type says which source must then still
    // hold the sheet named in kept.
    struct Case {
        const char* what;
        std::function<void()> files;
        std::function<void()> load;
        Type type;
        std::string kept;
        std::vector<std::string> fetchedAgain;
    };
    // With both files missing only the .acb is asked for; with the sheet intact and the bank gone
    // it is the .awb. The conversation case keeps an empty name because no conversation was loaded
    // before it.
    const std::vector<Case> cases = {
        {"secretary, both missing",
         [] {},
         [&] { audio->SetZazudavVoiceCue("VoiceC"); },
         Type::Zazudav,
         "VoiceA",
         {"VoiceC.acb"}},
        {"show girl, bank missing",
         [&] { fs::remove(sound / "VoiceB.awb"); },
         [&] { audio->SetShowGirlVoiceCue("VoiceB"); },
         Type::ShowGirl,
         "VoiceA",
         {"VoiceB.awb"}},
        {"secretary, sheet cut short",
         [&] { fs::resize_file(sound / "VoiceB.acb", 20); },
         [&] { audio->SetZazudavVoiceCue("VoiceB"); },
         Type::Zazudav,
         "VoiceA",
         {"VoiceB.acb"}},
        {"conversation, sheet missing",
         [&] { fs::remove(sound / "ConversationVoice/7.acb"); },
         [&] { audio->SetConversationVoiceCue("7"); },
         Type::Conversation,
         "",
         {"ConversationVoice/7.acb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have removed or cut these files, so they are written anew and both
        // sources put back on VoiceA.
        for (const char* voice : {"VoiceA", "VoiceB"}) {
            WriteSheet(sound, voice, {{0, "Hello"}}, 0.1);
        }
        WriteSheet(sound / "ConversationVoice", "7", {{0, "Line"}});
        audio->SetZazudavVoiceCue("VoiceA");
        audio->SetShowGirlVoiceCue("VoiceA");
        // A sheet still registered could satisfy the request from memory, and the damaged file
        // would never be read.
        AudioEngine::Instance().RemoveCueSheet("VoiceB");
        AudioEngine::Instance().RemoveCueSheet("Conversation7");
        c.files();
        // Cleared last, so that the list holds just what the load itself reports.
        fetchedAgain.clear();
        c.load();
        EXPECT_EQ(fetchedAgain, c.fetchedAgain);
        EXPECT_EQ(audio->VoiceSource(c.type)->CueSheetName(), c.kept);
    }
}

TEST_F(AudioManagerTest, AConversationWithoutItsFilesPlaysSilentNotThePreviousOne) {
    using Type = AudioManager::eVoiceSourceType;
    audio->SetConversationVoiceCue("7");
    int ended = 0;
    Disposable first = audio->PlayVoice("Line", Type::Conversation).Subscribe([&] { ++ended; });
    Play(0.05);
    EXPECT_EQ(audio->VoiceSource(Type::Conversation)->Status(), SoundStatus::Playing);
    Play(0.3);

    // No sheet "8" was written. A conversation source is emptied in that case, where the other
    // voices keep their old sheet: cue names such as "Line" recur between conversations, and the
    // old sheet would answer with the wrong speech.
    audio->SetConversationVoiceCue("8");
    EXPECT_EQ(audio->VoiceSource(Type::Conversation)->CueSheetName(), "");
    EXPECT_FALSE(Registered("Conversation7")) << "the last conversation's sheet is let go";
    Disposable second = audio->PlayVoice("Line", Type::Conversation).Subscribe([&] { ++ended; });
    Play(0.1);
    EXPECT_EQ(audio->VoiceSource(Type::Conversation)->Status(), SoundStatus::Error) << "the line of 7 is not heard";
    // One end for the line that played and one for the line that failed; a caller waiting on the
    // second would otherwise hang.
    EXPECT_EQ(ended, 2) << "the line's wait still ends";
}

TEST_F(AudioManagerTest, VoicesSignalTheirEnd) {
    audio->SetZazudavVoiceCue("VoiceA");
    int ended = 0;
    Disposable voice = audio->PlayVoice("Hello", AudioManager::eVoiceSourceType::Zazudav).Subscribe([&] { ++ended; });
    // "Hello" lasts 0.1 s, so it is still sounding after one step and over well before the next
    // 0.3 s are up.
    Play(0.05);
    EXPECT_TRUE(audio->IsPlayingVoice());
    Play(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(audio->IsPlayingVoice());

    settings.voiceMute = true;
    Disposable muted = audio->PlayVoice("Hello", AudioManager::eVoiceSourceType::Zazudav).Subscribe([&] { ++ended; });
    // A muted voice signals its end after about 5 s, whatever its real length: not yet at 4.9 s,
    // but by 5.1 s.
    Play(4.9);
    EXPECT_EQ(ended, 1);
    Play(0.2);
    EXPECT_EQ(ended, 2) << "callers waiting on a muted voice still go on";
    // The status is left from the first voice, which shows that the muted one was never started.
    EXPECT_EQ(audio->VoiceSource(AudioManager::eVoiceSourceType::Zazudav)->Status(), SoundStatus::PlayEnd);
}

TEST_F(AudioManagerTest, EffectsAndVolumes) {
    audio->PlaySE(SoundDefine::eSE::None);
    EXPECT_EQ(audio->SeSource()->Status(), SoundStatus::Stop);
    audio->PlaySE(SoundDefine::eSE::ClickOK);
    EXPECT_NE(audio->SeSource()->Status(), SoundStatus::Stop);
    // Stopped by hand so that the status below can tell whether the muted effect was started.
    audio->SeSource()->Stop();
    settings.seMute = true;
    audio->PlaySE(SoundDefine::eSE::ClickError);
    EXPECT_EQ(audio->SeSource()->Status(), SoundStatus::Stop);

    // Volumes are percentages for music, effects and voices, in that order: 40 becomes 0.4.
    settings = {40, 50, 60, false, false, false};
    audio->SyncVolume();
    EXPECT_FLOAT_EQ(audio->BgmSource()->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(audio->SeSource()->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(audio->VoiceSource(AudioManager::eVoiceSourceType::ShowGirl)->Volume(), 0.6f);
    // Muting sets the source to zero without touching the settings, so unmuting brings back their
    // 0.4.
    audio->MuteBGM(true);
    EXPECT_FLOAT_EQ(audio->BgmSource()->Volume(), 0.0f);
    audio->MuteBGM(false);
    EXPECT_FLOAT_EQ(audio->BgmSource()->Volume(), 0.4f);
    settings.bgmMute = true;
    // The mute setting takes effect when new music starts, with no call to SyncVolume.
    audio->PlayBGM("BGM02");
    EXPECT_FLOAT_EQ(audio->BgmSource()->Volume(), 0.0f);
}

} // namespace
} // namespace zorvan

/*
 * Drives the VoiceTester component through its two buttons, as a user of the tool would. SetUp
 * writes a real cue sheet pair to the "Sound" folder and builds the view from an inline template;
 * Load then registers the pair named by cueSheetName, and Play starts the cue on the tester's own
 * source. The audio engine is a shared instance, so it is opened and closed around each test.
 */
#include "game/port/VoiceTester.h"

#include "PortFixture.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/bank/CueSheetFile.h"
#include "engine/canvas/Button.h"

namespace zorvan {
namespace {

namespace fs = std::filesystem;

/// A tool view of the tester, its two buttons bound to it, over voice files in the device's "Sound" folder.
class VoiceTesterView : public PortFixture {
protected:
    void SetUp() override {
        PortFixture::SetUp();
        AudioEngine::Instance().Close();
        // With manual output the test moves playback on itself, through Advance, so the status
        // checks do not hang on real time.
        ASSERT_TRUE(AudioEngine::Instance().Open(AudioEngine::Output::Manual));
        ASSERT_TRUE(templates.AddText(R"(<Templates>
  <Template name="Tools/VoiceTester">
    <Object name="Tester"><RectTransform/><VoiceTester cueSheetName="Voice/5" cueId="Voice01"/>
      <Object name="Load"><RectTransform/><Image/><Button onClick="VoiceTester.Load"/></Object>
      <Object name="Play"><RectTransform/><Image/><Button onClick="VoiceTester.Play"/></Object>
    </Object>
  </Template>
</Templates>)",
                                      "VoiceTester.xml"));
        sound = fs::path(GameDefine::PersistentDataPath()) / "Sound";
        fs::create_directories(sound / "Voice");
        CueSheetContent content;
        auto wave = std::make_shared<Wave>();
        // A fifth of a second of sound: after the 0.05 seconds that the play test advances, the
        // cue is still running.
        wave->samples.assign(static_cast<size_t>(wave->sampleRate / 5), 1000);
        content.bankWaves.push_back(wave);
        content.cues = {{0, "Voice00"}, {1, "Voice01"}};
        ASSERT_EQ(WriteCueSheetFiles(content, (sound / "Voice/5.acb").string(), (sound / "Voice/5.awb").string()), "");
        tester = &Build<VoiceTester>("Tools/VoiceTester");
        Frame();
    }
    void TearDown() override {
        fs::remove_all(sound);
        // A sheet left registered in the shared engine would let the next test's Play succeed
        // before its Load.
        AudioEngine::Instance().RemoveCueSheet("Voice/5");
        AudioEngine::Instance().Close();
        PortFixture::TearDown();
    }

    void Press(const char* button) {
        Object* found = tester->GetObject().Find(button);
        ASSERT_TRUE(found) << button;
        found->GetComponent<Button>()->Click();
    }
    SoundSource& Player() { return *tester->player.Get(); }

    fs::path sound;
    VoiceTester* tester = nullptr;
};

TEST_F(VoiceTesterView, LoadRegistersTheNamedPairAndPlayPlaysItsCue) {
    ASSERT_TRUE(tester->player) << "the tester hears through a source of its own";
    Press("Play");
    EXPECT_EQ(Player().Status(), SoundStatus::Error) << "nothing is loaded yet";

    Press("Load");
    EXPECT_EQ(Player().CueSheetName(), "Voice/5");
    Press("Play");
    EXPECT_NE(Player().Status(), SoundStatus::Error);
    AudioEngine::Instance().Advance(0.05);
    Frame();
    EXPECT_EQ(Player().Status(), SoundStatus::Playing);
}

TEST_F(VoiceTesterView, AMissingPairOrANameOutsideTheFolderLoadsNothing) {
    // The second name climbs out of the folder and back to the pair that SetUp wrote. The files
    // exist, so it is the form of the name that must be refused.
    for (const char* name : {"Voice/6", "../Sound/Voice/5", ""}) {
        tester->cueSheetName = name;
        Press("Load");
        EXPECT_EQ(Player().CueSheetName(), "") << name;
    }
}

} // namespace
} // namespace zorvan

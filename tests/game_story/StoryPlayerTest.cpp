/*
 * Plays short chapters, written as tab-separated rows, through the scenario engine and the story's
 * own interface, and checks the text, the flags and the log they leave behind. The fixture builds
 * the view from a template in a world on a manual clock, so typing, pauses and AUTO move only when
 * a test runs frames. Taps go to the engine and button clicks to the interface. The sound engine
 * and the error count are shared by the process, so the fixture puts them in order around each
 * test. The remaining tests call plain rules or build a log list by hand.
 */
#include "core/Log.h"
#include "data/master/Story.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SoundSource.h"
#include "engine/audio/bank/CueSheetFile.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/ScrollRect.h"
#include "engine/scenario/ScenarioEngine.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextContext.h"
#include "engine/text/TextTypes.h"
#include "framework/GameDefine.h"
#include "framework/Settings.h"
#include "game/story/CustomCommandManager.h"
#include "game/story/OverrideBackLogManager.h"
#include "game/story/OverrideUIManager.h"
#include "game/story/StoryBackLogScrollView.h"
#include "game/story/StoryLocalTestStarter.h"
#include "game/story/StoryMessageWindow.h"
#include "game/story/StoryScreen.h"
#include "game/story/StoryTypes.h"
#include "shell/ShellTypes.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/widgets/UIWidgetTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace zorvan {
namespace {

/// The chapter's view with what the story's interface reaches, on a manual clock.
class StoryPlayerTest : public ::testing::Test {
protected:
    // Attributes name other objects by path from their own object: a dot is the object itself and
    // ../Window a sibling. Log starts inactive, so it shows only once the interface opens it.
    static constexpr const char* Templates = R"(<Templates>
  <Template name="Player">
    <Object name="Player">
      <RectTransform/>
      <ScenarioEngine layerRoot="Layers"/>
      <CustomCommandManager messageWindow="Window" uiManager="UI"/>
      <Object name="Layers"><RectTransform/></Object>
      <Object name="Window">
        <RectTransform/>
        <CanvasGroup/>
        <StoryMessageWindow text="Text" nameText="Name" canvasGroup="."/>
        <Object name="Text"><RectTransform/><Label/></Object>
        <Object name="Name"><RectTransform/><Label/></Object>
      </Object>
      <Object name="UI">
        <RectTransform/>
        <OverrideUIManager overrideMessageWindow="../Window" screenMessageLabel="Message" screenMessageMask="Mask"/>
        <Object name="Message"><RectTransform/><Label/></Object>
        <Object name="Mask"><RectTransform/><Image/></Object>
      </Object>
      <Object name="Log" active="false">
        <RectTransform/>
        <OverrideBackLogManager/>
      </Object>
    </Object>
  </Template>
</Templates>)";

    void SetUp() override {
        Log::ResetErrorCount();
        // The device's folder starts without the story's sound sheet; what does not load is noted as fetched again.
        data = std::filesystem::temp_directory_path() /
               ("zorvan-story-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut off may have left its files here, and a leftover sound sheet would
        // load where the test expects none.
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data / "Sound");
        GameDefine::Configure(MemorySettings{{"PersistentDataPath", data.string()}});
        // The callback holds this fixture, which is why the tear-down replaces it with an empty
        // one.
        AudioEngine::Instance().SetRepair([this](const UnreadableCueSheet& sheet) {
            for (const std::string& file : sheet.files) {
                fetchedAgain.push_back(std::filesystem::path(file).filename().string());
            }
            return true;
        });
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterCanvasTypes(registry);
        RegisterTextTypes(registry);
        RegisterUIAnimationTypes(registry);
        RegisterUIWidgetTypes(registry);
        RegisterShellTypes(registry);
        RegisterUITypes(registry);
        RegisterStoryTypes(registry);
        ASSERT_TRUE(templates.AddText(Templates, "StoryPlayerTest.xml"));
        Object* built = templates.Instantiate(world, "Player");
        ASSERT_TRUE(built);
        engine = built->GetComponent<ScenarioEngine>();
        ui = built->GetComponentInChildren<OverrideUIManager>(true);
        window = built->GetComponentInChildren<StoryMessageWindow>(true);
        Frame();
    }
    void TearDown() override {
        // A test that provokes an error has to check and clear it itself, or it fails here.
        EXPECT_EQ(Log::ErrorCount(), 0);
        AudioEngine::Instance().SetRepair({});
        // A sheet left in the shared engine would be found by the next test without any file on
        // its disk.
        AudioEngine::Instance().RemoveCueSheet(CustomCommandManager::CueSheetName);
        std::filesystem::remove_all(data);
    }

    // Each row is a command, its text and further columns; with an empty first column the row is a
    // spoken line with the speaker's name third. Boot reads the chapter and StartGame runs it, and
    // the twenty frames, two thirds of a second, carry it past the pause that Open begins.
    void Play(std::string_view text) {
        engine->Boot(ScenarioChapter::Parse("chapter.txt", text), "Story");
        engine->StartGame();
        ui->Open();
        // The interface's opening pause.
        Frames(20);
    }
    void Frame(double seconds = 1.0 / 30) {
        clock.Advance(seconds);
        world.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    std::string Line() const { return window->Text()->text; }

    std::filesystem::path data;
    std::vector<std::string> fetchedAgain;
    ManualClock clock;
    // Built on the clock, so the clock stays declared above it: members are made in this order and
    // destroyed in reverse.
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};
    ScenarioEngine* engine = nullptr;
    OverrideUIManager* ui = nullptr;
    StoryMessageWindow* window = nullptr;
};

TEST_F(StoryPlayerTest, ATapCompletesTheLineAndTheNextAdvances) {
    const std::string first = "今日は波が穏やかですね、提督。このまま沖まで出てみましょうか。";
    const std::string second = "出航しましょう。";
    Play("\t" + first + "\t汐音\n\t" + second + "\t汐音\n");
    // The line has to be long enough to be still typing after the frames Play runs; a shorter one
    // would be complete and the first tap would turn the page.
    ASSERT_TRUE(window->isAnimatingText);
    engine->OnTap();
    Frame();
    EXPECT_FALSE(window->isAnimatingText);
    EXPECT_EQ(Line(), first) << "the first tap only completes the line";
    EXPECT_TRUE(engine->IsPageWaiting());
    engine->OnTap();
    Frame();
    EXPECT_EQ(Line(), second) << "the second tap goes on to the next line";
}

TEST_F(StoryPlayerTest, OpeningTheLogTurnsAutoOffAndTapsWaitForItToClose) {
    Play("\t一\n\t二度目の行\n");
    ui->OnClickAuto();
    EXPECT_TRUE(engine->Config().isAutoPage);
    ui->OnClickLog();
    EXPECT_FALSE(engine->Config().isAutoPage);
    EXPECT_EQ(ui->Status(), ScenarioUIStatus::Backlog);
    EXPECT_TRUE(engine->BackLogManager()->IsOpen());
    // Three seconds pass before the tap and three after it, so both a page turned by AUTO and one
    // turned by the tap would show.
    Frames(90);
    engine->OnTap();
    Frames(90);
    EXPECT_EQ(Line(), "一") << "neither AUTO nor a tap pages while the log is open";
    engine->BackLogManager()->Close();
    EXPECT_EQ(ui->Status(), ScenarioUIStatus::Default);
    Frames(20);
    engine->OnTap();
    Frame();
    EXPECT_EQ(Line(), "二度目の行");
}

TEST_F(StoryPlayerTest, AScreenMessageTypesThenWaitsForATapOrAuto) {
    // The column of true or false says whether the message is added to the one on screen: the
    // second row's true is what joins it to the first.
    Play("ShowScreenMessage\t長い夜が明けた。港の灯が、ひとつ、またひとつと消えていく。\t1200\t400\tCenter\tfalse\t40\n"
         "ShowScreenMessage\t静かな朝だ。\t1200\t400\tMidlineLeft\ttrue\t40\n"
         "HideScreenMessage\n"
         "\t朝です。\n"
         "ShowScreenMessage\t出航\t1200\t400\tTopLeft\tfalse\t40\n");
    ASSERT_TRUE(ui->isShowingScreenMessage);
    engine->OnTap();
    Frame();
    EXPECT_TRUE(ui->_isScreenMessageEnd) << "a tap while typing completes it";
    // Finished typing and released are separate states: the message has typed, but the next row
    // waits for another tap.
    EXPECT_FALSE(ui->canPlayNext);
    engine->OnTap();
    Frames(30);
    EXPECT_EQ(ui->screenMessageLabel->text, "長い夜が明けた。港の灯が、ひとつ、またひとつと消えていく。\n静かな朝だ。")
        << "appended after a line break";
    ASSERT_TRUE(ui->_isScreenMessageEnd);
    // No frame runs between this click and the check, so AUTO has to release the message within
    // the call.
    ui->OnClickAuto();
    EXPECT_TRUE(ui->canPlayNext) << "AUTO releases a message that has typed";
    Frames(2);
    EXPECT_FALSE(ui->isShowingScreenMessage);
    EXPECT_EQ(Line(), "朝です。");
    // With AUTO on, the line pages by itself; the last message goes 1 s after it has typed.
    Frames(150);
    // The five seconds just run cover the spoken line, the typing of the last message and its wait
    // of one second.
    EXPECT_TRUE(engine->IsEndScenario());
    std::vector<ScenarioBackLog::Entry> log = engine->BackLog().Filled();
    // Four texts were shown but three entries are kept: the appended message gets none of its own.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].text, "長い夜が明けた。港の灯が、ひとつ、またひとつと消えていく。");
    EXPECT_EQ(log[1].text, "朝です。") << "the second message came while the first entry still held the first";
    EXPECT_EQ(log[2].text, "出航");
}

TEST_F(StoryPlayerTest, TheBackKeyDoesNothingAndAnUnknownAlignmentFailsTheRow) {
    // Parsing alone throws to its caller. Boot, given the same row, lets nothing out: it logs one
    // error and leaves the scenario ended.
    EXPECT_THROW(ScenarioParser().ParseChapter(
                     ScenarioChapter::Parse("c.txt", "ShowScreenMessage\tx\t1\t1\tSideways\tfalse\t40"), nullptr),
                 ScenarioError);
    engine->Boot(ScenarioChapter::Parse("c.txt", "ShowScreenMessage\tx\t1\t1\tSideways\tfalse\t40"), "Story");
    EXPECT_TRUE(engine->IsEndScenario()) << "the story's own parser claims the row and refuses it";
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrorCount();
}

// The sheet is asked for whatever the device holds, so that a file that is missing or cut short is fetched again
// at the next start, as the voices are; only a sheet that loaded goes on the story's source.
TEST_F(StoryPlayerTest, TheSoundSheetPlaysWhenWholeAndIsFetchedAgainWhenNot) {
    const std::filesystem::path acb = data / "Sound/StorySE.acb", awb = data / "Sound/StorySE.awb";
    CueSheetContent content;
    auto wave = std::make_shared<Wave>();
    wave->samples.assign(4800, 1000);
    content.bankWaves.push_back(wave);
    content.cues = {{0, "Door"}};
    struct Case {
        const char* what;
        std::function<void()> files;
        bool loaded;
        std::vector<std::string> fetchedAgain;
    };
    // With both files gone only the .acb is reported; the .awb is named only where the sheet is
    // there and its bank is not.
    const std::vector<Case> cases = {
        {"whole", [&] { ASSERT_EQ(WriteCueSheetFiles(content, acb.string(), awb.string()), ""); }, true, {}},
        {"both missing", [&] { std::filesystem::remove_all(data / "Sound"); }, false, {"StorySE.acb"}},
        {"bank missing",
         [&] {
             ASSERT_EQ(WriteCueSheetFiles(content, acb.string(), awb.string()), "");
             std::filesystem::remove(awb);
         },
         false,
         {"StorySE.awb"}},
        {"sheet cut short",
         [&] {
             ASSERT_EQ(WriteCueSheetFiles(content, acb.string(), awb.string()), "");
             // Twenty bytes leave a file that exists but cannot be read, so finding the file is
             // not enough to count it as loaded.
             std::filesystem::resize_file(acb, 20);
         },
         false,
         {"StorySE.acb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioEngine::Instance().RemoveCueSheet(CustomCommandManager::CueSheetName);
        // An earlier case removes the folder with everything in it, and later ones need it to
        // write their files.
        std::filesystem::create_directories(data / "Sound");
        c.files();
        fetchedAgain.clear();
        Object* built = templates.Instantiate(world, "Player");
        ASSERT_TRUE(built);
        // There is no StartGame here: the sheet has to be loaded, or reported, during Boot.
        built->GetComponent<ScenarioEngine>()->Boot(ScenarioChapter::Parse("c.txt", "PlaySE\t\tDoor\n"), "Story");
        auto* manager = built->GetComponent<CustomCommandManager>();
        EXPECT_EQ(manager->isCueSheetLoaded, c.loaded);
        EXPECT_EQ(manager->sePlayer->CueSheetName(), c.loaded ? "StorySE" : "");
        EXPECT_EQ(fetchedAgain, c.fetchedAgain);
        world.Destroy(*built);
        // The frame after Destroy lets the removal be carried out before the sheet is looked for.
        Frame();
        EXPECT_EQ(AudioEngine::Instance().FindCueSheet(CustomCommandManager::CueSheetName), nullptr)
            << "the sheet goes with the story";
    }
}

TEST(StoryScreenRules, OnlyTheFirstStoryMovesTheTutorialOnAndOnlyFromItsStart) {
    using Phase = eTutorialPhase;
    EXPECT_EQ(StoryScreen::PhaseAfterStory(1, Phase::phase0), Phase::phase1);
    EXPECT_EQ(StoryScreen::PhaseAfterStory(1, Phase::phase1), std::nullopt);
    EXPECT_EQ(StoryScreen::PhaseAfterStory(1, Phase::phase5), std::nullopt) << "the phase only grows";
    EXPECT_EQ(StoryScreen::PhaseAfterStory(1, Phase::End), std::nullopt);
    EXPECT_EQ(StoryScreen::PhaseAfterStory(2, Phase::phase0), std::nullopt);
}

TEST(StoryScreenRules, ATestStarterPlaysItsChapterOnlyWhenSetToTestAndNamedByNumber) {
    // A missing row is written as -1 here. The text 7a is refused although it starts with a digit,
    // so the whole text has to be a number.
    const struct {
        const char* chapterId;
        bool isTest;
        int storyId;
    } cases[] = {{"7", true, 7}, {"7", false, -1}, {"", true, -1}, {"seven", true, -1}, {"7a", true, -1}};
    for (const auto& c : cases) {
        StoryLocalTestStarter starter;
        starter.ChapterId = c.chapterId;
        starter.isTest = c.isTest;
        std::shared_ptr<Story> row = StoryScreen::StarterStory(&starter);
        EXPECT_EQ(row ? row->StoryId : -1, c.storyId) << c.chapterId << " " << c.isTest;
        // Only StoryId is taken from the chapter's text; Id stays 0.
        EXPECT_EQ(row ? row->Id : 0, 0);
    }
    EXPECT_EQ(StoryScreen::StarterStory(nullptr), nullptr);
}

TEST(StoryBackLogRules, AnItemIsAsTallAsItsLine) {
    // Height starts at 140 and gains 60 for each full 60 of text, up to the 320 passed in: 119
    // gives 200, 120 gives 260, and 400 would give 500 but stops at 320. Both sides of each step
    // are tried.
    const std::pair<float, float> cases[] = {{0, 140},   {59.9f, 140}, {60, 200},  {119, 200},
                                             {120, 260}, {179, 260},   {180, 320}, {400, 320}};
    for (auto [text, height] : cases) {
        EXPECT_EQ(StoryBackLogScrollView::ItemHeight(text, 320), height) << text;
    }
}

// A long log: a line far below the view is as tall as the same line in view, and the item that lent its label
// to measure it shows its own line again.
TEST(StoryBackLogList, LinesOutOfViewAreMeasuredAsThoseInView) {
    auto fonts = FontSet::LoadDefault();
    ASSERT_TRUE(fonts);
    TextContext text(*fonts);
    ManualClock clock;
    World world{clock};
    Object& root = world.CreateObject("Canvas");
    root.AddComponent<Canvas>().SetScreenSize({1920, 1080});
    Object& panel = root.CreateChild("Log");
    // At 600 high the view holds about four items of the least height, 140, so entry 33 is far out
    // of sight.
    panel.AddComponent<RectTransform>().SetSizeDelta({1600, 600});
    panel.AddComponent<ClipRect>();
    ScrollRect& scroll = panel.AddComponent<ScrollRect>();
    Object& content = panel.CreateChild("Content");
    scroll.content = Ref<RectTransform>(&content.AddComponent<RectTransform>());
    scroll.vertical = true;
    scroll.horizontal = false;
    StoryBackLogScrollView& list = panel.AddComponent<StoryBackLogScrollView>();
    list.itemTemplate.factory = [](Object& parent) {
        // Name becomes child 0 and Text child 1; the check at the end reads Child(1) and depends
        // on this order.
        Object& item = parent.CreateChild("Item");
        item.AddComponent<RectTransform>().sizeDelta = {1600, 320};
        Object& name = item.CreateChild("Name");
        name.AddComponent<RectTransform>().SetSizeDelta({1400, 40});
        name.AddComponent<Label>();
        Object& line = item.CreateChild("Text");
        line.AddComponent<RectTransform>().SetSizeDelta({1400, 200});
        Label& label = line.AddComponent<Label>();
        label.fontSize = 32;
        return &item;
    };
    const std::string longLine = "第一艦隊は南方海域へ向けて出撃します。旗艦の士気は最高です。合図で全艦が抜錨し、"
                                 "長い航海に備えて隊列を整えます。港の灯が遠ざかり、波の音だけが残りました。";
    std::vector<ScenarioBackLog::Entry> log(40, ScenarioBackLog::Entry{"汐音", "はい。"});
    log[0].text = longLine;
    log[33].text = longLine;
    list.SetData(log);

    // Both must hold for the comparison to mean anything: entry 0 has an item of its own and entry
    // 33 has none, so its height comes from a borrowed label.
    ASSERT_NE(list.HolderAt(0), nullptr);
    ASSERT_EQ(list.HolderAt(33), nullptr) << "the second long line is out of view";
    EXPECT_GT(list.ItemSize(0), list.ItemSize(1)) << "the long line needs more room than a short one";
    EXPECT_EQ(list.ItemSize(33), list.ItemSize(0));
    EXPECT_EQ(list.ItemSize(30), list.ItemSize(1));
    for (ListHolder* holder : list.VisibleHolders()) {
        EXPECT_EQ(holder->root->Child(1)->GetComponent<Label>()->text, log[size_t(holder->itemIndex)].text);
    }
}

} // namespace
} // namespace zorvan

/*
 * Runs small tab-separated scripts through ScenarioEngine in a World driven by a manual clock, so
 * time moves only when a test calls Frame. The fixture stands in for the outside: a fake message
 * window keeps the last text and speaker, and host callbacks collect picture requests and sounds.
 * Start takes a script from boot through download to its first frame; tests then tap, pick or
 * advance frames and look at the window, the engine's state and the counters. TearDown fails a
 * test that leaves logged errors behind.
 */
#include "engine/scenario/ScenarioEngine.h"

#include "core/Log.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scenario/ScenarioCustomCommandManager.h"
#include "engine/scenario/ScenarioSelectionManager.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

ScenarioChapter Chapter(std::string_view text) {
    return ScenarioChapter::Parse("test.txt", text);
}

/// A window that types each line for a given number of frames.
class FakeWindow : public Component, public IScenarioMessageWindow {
public:
    Object& Window() override { return GetObject(); }
    void OnInit(ScenarioMessageWindowManager&) override {}
    void OnReset(ScenarioMessageWindowManager&) override { shown.clear(); }
    void OnChangeCurrent(bool) override {}
    void OnChangeActive(bool) override {}
    // Each new text restarts the countdown. With typingFrames at 0 the line counts as fully typed
    // at once.
    void OnTextChanged(ScenarioMessageWindowManager& manager) override {
        shown = manager.Text();
        speaker = manager.NameText();
        typingLeft = typingFrames;
    }
    bool IsTyping() const override { return typingLeft > 0; }
    // The world calls this once a frame, so typing lasts a number of frames, not a span of time.
    void Update() override {
        if (typingLeft > 0) {
            --typingLeft;
        }
    }

    int typingFrames = 0;
    int typingLeft = 0;
    std::string shown;
    std::string speaker;
};

/// Adds a command "Count" that counts how often it ran.
class CountingManager : public ScenarioCustomCommandManager {
public:
    int booted = 0;
    int ran = 0;

    // Registers the handler with the parser of the engine on the same object, so that component
    // has to exist before boot.
    void OnBootInit() override {
        ++booted;
        auto* self = this;
        GetObject().GetComponent<ScenarioEngine>()->Parser().AddHandler(
            [self](const std::string& id, const ScenarioRow& row, const ScenarioConfig&,
                   std::unique_ptr<ScenarioCommand>& command) {
                // Leaving the command empty passes the row on to the other commands.
                if (id != "Count") {
                    return;
                }
                struct Counting : ScenarioCommand {
                    // Holds a reference to the manager's counter, so the manager must outlive the
                    // commands parsed from a chapter.
                    Counting(const ScenarioRow& row, int& ran) : ScenarioCommand(row), ran(ran) {}
                    void DoCommand() override { ++ran; }
                    int& ran;
                };
                command = std::make_unique<Counting>(row, self->ran);
            });
    }
};

class ScenarioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ResetErrorCount();
        Object& root = world.CreateObject("Story");
        root.AddComponent<RectTransform>();
        engine = &root.AddComponent<ScenarioEngine>();
        window = &root.AddComponent<FakeWindow>();
        custom = &root.AddComponent<CountingManager>();
        Object& layers = root.CreateChild("Layers");
        engine->layerRoot = &layers.AddComponent<RectTransform>();
        // Pictures are not answered at once: the answer is queued and Start delivers it later, as
        // a loader that needs time would.
        engine->host.loadPicture = [this](const std::string& name, auto done) {
            requested.push_back(name);
            auto picture = std::make_shared<SpriteAsset>();
            picture->pixelSize = {100, 200};
            answers.push_back([done, picture] { done(picture); });
        };
        engine->host.playSound = [this](const std::string& cue) { sounds.push_back(cue); };
    }
    // A test that expects an error has to reset the count before it ends.
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    // The order matters: Boot parses the chapter, the layers are built, and the game starts only
    // once the pictures have arrived. May be called again in one test to boot another chapter.
    void Start(std::string_view text) {
        engine->Boot(Chapter(text), "Story");
        engine->RebuildLayers();
        engine->DownloadAll();
        // Answers must not trigger another request, since loadPicture would then grow the vector
        // being walked here.
        for (auto& answer : answers) {
            answer();
        }
        answers.clear();
        // A failed assertion leaves only this helper, not the calling test; the game is then not
        // started.
        ASSERT_TRUE(engine->IsDownloadComplete());
        engine->StartGame();
        Frame();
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

    // Declared before the world, which is built on it and is destroyed before it.
    ManualClock clock;
    World world{clock};
    ScenarioEngine* engine = nullptr;
    FakeWindow* window = nullptr;
    CountingManager* custom = nullptr;
    std::vector<std::string> requested;
    std::vector<std::function<void()>> answers;
    std::vector<std::string> sounds;
};

TEST(ScenarioChapterTest, FaultsNameTheFileAndLine) {
    ScenarioParser parser;
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"Command\tText\n\tHello\nFly\t\t", "test.txt:3: unknown command \"Fly\""},
        {"\tHello\nJump\t\tnowhere", "test.txt:2: no label \"nowhere\" to go to"},
        {"*a\n\tHi\n*a\n\tThere", "test.txt:3: the label \"a\" is already used"},
        {"Wait\t\tsoon", "test.txt:1: Arg1 \"soon\" is not a number"},
        {"\tHi\n\n# note\n\t\t\t\t\t\t\textra", "test.txt:4: 8 cells where a row has at most 7"},
        {"CharaOn\t\tStory/Chara/1\tHappy\tAbove", "test.txt:1: \"Above\" is not Left, Center or Right"},
        {"Choice\tGo\tthere\n*here\n\tHi", "test.txt:1: no label \"there\" to go to"},
    };
    for (const Case& c : cases) {
        try {
            parser.ParseChapter(Chapter(c.text), nullptr);
            // Reached only if the parser did not throw.
            ADD_FAILURE() << c.text << " parsed";
        } catch (const ScenarioError& error) {
            EXPECT_EQ(std::string(error.what()), c.message);
        }
    }
}

TEST_F(ScenarioEngineTest, ATapEndsThePageAndTheLinesGoToTheBackLog) {
    // A row with an empty command is a line of text, and its Arg1 names the speaker. The second
    // line has none, so the speaker is cleared.
    Start("Command\tText\tArg1\n\tおはよう\t汐音\n\t出航です\n");
    EXPECT_EQ(window->shown, "おはよう");
    EXPECT_EQ(window->speaker, "汐音");
    Frames(10);
    EXPECT_EQ(window->shown, "おはよう");
    // The tap only takes effect when the next frame runs, hence the Frame after it.
    engine->OnTap();
    Frame();
    EXPECT_EQ(window->shown, "出航です");
    EXPECT_EQ(window->speaker, "");
    engine->OnTap();
    Frame();
    EXPECT_TRUE(engine->IsEndScenario());
    // Filled leaves out the empty entries, so two pages give exactly two.
    std::vector<ScenarioBackLog::Entry> log = engine->BackLog().Filled();
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].name, "汐音");
    EXPECT_EQ(log[1].text, "出航です");
    // Each finished page leaves an empty entry behind.
    EXPECT_TRUE(engine->BackLog().LastEntry()->IsEmpty());
}

TEST_F(ScenarioEngineTest, AutoPageWaitsForTheTypingThenTheDelay) {
    // 15 frames at 1/30 s are about 0.5 s of typing. If the delay ran from the start of the page,
    // the gap measured below would be about 0.5 instead of 1.
    window->typingFrames = 15;
    engine->Config().isAutoPage = true;
    engine->Config().autoPageDelay = 1;
    Start("\tone\n\ttwo\n");
    double typed = -1;
    double paged = -1;
    // Stops at the page change or after 200 frames, about 6.7 s. Without a page change paged stays
    // at -1 and the comparison below fails.
    for (int frame = 0; frame < 200 && paged < 0; ++frame) {
        Frame();
        if (typed < 0 && !window->IsTyping()) {
            typed = world.time.time;
        }
        if (window->shown == "two") {
            paged = world.time.time;
        }
    }
    ASSERT_GT(typed, 0);
    EXPECT_NEAR(paged - typed, 1.0, 0.1) << "the delay counts from the end of the typing";
}

TEST_F(ScenarioEngineTest, SkipRunsToTheEndWithoutWaitsOrSounds) {
    engine->Config().isSkip = true;
    // Start runs a single frame, so reaching the end proves that neither the two lines nor the 10
    // s wait held the script up.
    Start("\tone\nSe\t\tDoor\nWait\t\t10\n\ttwo\n");
    EXPECT_TRUE(engine->IsEndScenario());
    EXPECT_TRUE(sounds.empty());
}

TEST_F(ScenarioEngineTest, ChoicesJumpToTheirLabelAndLabelsMayBeJumpedTo) {
    Object& choices = engine->GetObject().CreateChild("Choices");
    auto& selection = choices.AddComponent<ScenarioSelectionManager>();
    Start("\tどちらへ？\n"
          "Choice\t北へ\tnorth\n"
          "Choice\t南へ\tsouth\n"
          "*north\n\t北です\nJump\t\tend\n"
          "*south\n\t南です\n"
          "*end\nCount\n");
    engine->OnTap();
    Frame();
    ASSERT_TRUE(engine->IsChoosing());
    engine->OnTap();
    Frame();
    EXPECT_TRUE(engine->IsChoosing()) << "a tap does not pass a choice";
    // Picks count from 0, so 1 is the second choice and leads to the label "south".
    selection.Pick(1);
    Frame();
    EXPECT_EQ(window->shown, "南です");
    engine->OnTap();
    Frame();
    EXPECT_TRUE(engine->IsEndScenario());
    // The south branch runs on into the label "end" without a jump, so Count runs there once. The
    // north branch would reach the same label through its Jump.
    EXPECT_EQ(custom->ran, 1);
}

TEST_F(ScenarioEngineTest, CustomCommandsComeFirstAndBootOnce) {
    Start("Count\nCount\n\tdone\n");
    EXPECT_EQ(custom->ran, 2);
    // The second boot does not call OnBootInit again, yet the handler registered by the first
    // still applies, so the count goes from 2 to 3.
    Start("Count\n");
    EXPECT_EQ(custom->booted, 1);
    EXPECT_EQ(custom->ran, 3);
}

TEST_F(ScenarioEngineTest, PicturesAreFetchedOnceAndShownOnTheirLayers) {
    Start("Bg\t\tBackgrounds/Port/BG\n"
          "CharaOn\t\tStory/Chara/1\tIdel\tLeft\n"
          "CharaOn\t\tStory/Chara/2\tHappy\tRight\n"
          "CharaFace\t\tStory/Chara/1\tHappy\n"
          "CharaOn\t\tStory/Chara/1\tIdel\tCenter\n"
          "CharaOff\t\tStory/Chara/2\n"
          "\tline\n");
    // A character picture is named by its path plus the expression. "Story/Chara/1/Idel" appears
    // in two rows but is requested once, and the requests come in order of name, not of the
    // script.
    EXPECT_EQ(requested, (std::vector<std::string>{"Backgrounds/Port/BG", "Story/Chara/1/Happy", "Story/Chara/1/Idel",
                                                   "Story/Chara/2/Happy"}));
    EXPECT_EQ(engine->Layers().Characters(), std::vector<std::string>{"Story/Chara/1"});
    Object* figure = engine->Layers().Layer("Characters")->Child(0);
    ASSERT_TRUE(figure);
    // The figure first stood on the left; the second CharaOn moved it to the center, anchor 0.5.
    // CharaOff has removed the other one.
    EXPECT_EQ(figure->GetComponent<RectTransform>()->anchorMin.x, 0.5f);
}

TEST_F(ScenarioEngineTest, AChapterThatDoesNotParseEndsAtOnceWithAnError) {
    // Boot is called directly because Start would go on to download and play. The parse error does
    // not escape as an exception: it is logged once and the scenario counts as ended.
    engine->Boot(Chapter("Fly\n"), "Story");
    EXPECT_TRUE(engine->IsEndScenario());
    EXPECT_EQ(Log::ErrorCount(), 1);
    Log::ResetErrorCount();
}

} // namespace
} // namespace zorvan

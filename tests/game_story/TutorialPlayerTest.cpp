/*
 * Plays guidance templates step by step and checks when each step ends, where its hole, arrow and
 * speech bubble stand, and what the end of the list does. A test either builds a player on its
 * own, whose finishes the fixture counts, or builds a whole screen of a given size and starts the
 * guidance inside it. It then feeds clicks, drags and frames on a manual clock and reads the
 * player's parts. The default canvas size and the panel hook are shared beyond one test, so they
 * are put back at the end.
 */
#include "game/story/TutorialPlayer.h"

#include "core/Log.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/story/TutorialPersistentData.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextTypes.h"
#include "game/story/StoryTypes.h"
#include "game/story/TutorialFlickTarget.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialSteps.h"
#include "game/story/TutorialZazudavGesture.h"
#include "platform/PreferenceStore.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "ui/HollowMask.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui/animation/UITweenSequence.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace zorvan {
namespace {

/// A guidance template of a few steps over a mask, played in a world on a manual clock.
class TutorialPlayerTest : public ::testing::Test {
protected:
    // A player's steps are its child objects that carry a step component, taken in the order they
    // stand here, which is the order of scripts. Each template gives its player only the parts its
    // test needs; NameWithoutPopup leaves out the popup that its step asks for.
    static constexpr const char* Templates = R"(<Templates>
  <Template name="Guide">
    <Object name="Guide">
      <TutorialPlayer mask="Mask" arrow="Arrow" touchArea="Touch"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Arrow"><RectTransform/></Object>
      <Object name="Touch"><RectTransform/></Object>
      <Object name="Step1"><TutorialWithHollowMask maskParam="0.1,0.4,0.6,0.2" useTouchArea="true" delay="1"/></Object>
      <Object name="Step2"><TutorialConversation/></Object>
      <Object name="Step3"><TutorialZazudavFlickScript content="drag me"/></Object>
    </Object>
  </Template>
  <Template name="Words">
    <Object name="Words">
      <TutorialPlayer mask="Mask" playerSerifAnimation="Bubble" playSerifLabel="Bubble/Text"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Bubble" active="false"><UITweenSequence/><Object name="Text"><Label/></Object></Object>
      <Object name="Fading"><TutorialWithHollowMask description="first" HideSerifFrame="true"/></Object>
      <Object name="Staying"><TutorialWithHollowMask description="second"/></Object>
    </Object>
  </Template>
  <Template name="Drag">
    <Object name="Drag">
      <TutorialPlayer mask="Mask" zazudavGesture="Gesture"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Gesture"><TutorialZazudavGesture gestureAnim="Hint"/><Object name="Hint"/></Object>
      <Object name="Step"><TutorialZazudavFlickScript/></Object>
    </Object>
  </Template>
  <Template name="NameWithoutPopup">
    <Object name="NameWithoutPopup">
      <TutorialPlayer mask="Mask"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Step"><TutorialNamePopup title="name"/></Object>
    </Object>
  </Template>
  <Template name="Question">
    <Object name="Question">
      <TutorialPlayer mask="Mask" popup="Popup"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Popup">
        <TutorialPopupComponent buttons="Left;Right" content="Text" warning="Warning"/>
        <Object name="Text"><Label/></Object>
        <Object name="Warning"><Label/></Object>
        <Object name="Left"><Button/></Object>
        <Object name="Right"><Button/></Object>
      </Object>
      <Object name="Step"><TutorialPopup content="first battle?" warning="it teaches the basics"/></Object>
    </Object>
  </Template>
  <Template name="OneStep">
    <Object name="OneStep">
      <TutorialPlayer mask="Mask"/>
      <Object name="Mask"><HollowMask/></Object>
      <Object name="Step"><TutorialWithHollowMask/></Object>
    </Object>
  </Template>
</Templates>)";

    void SetUp() override {
        Log::ResetErrorCount();
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterCanvasTypes(registry);
        RegisterTextTypes(registry);
        RegisterUIAnimationTypes(registry);
        RegisterShellTypes(registry);
        RegisterUITypes(registry);
        RegisterStoryTypes(registry);
        ASSERT_TRUE(templates.AddText(Templates, "TutorialPlayerTest.xml"));
        world.CreateObject("SceneManager").AddComponent<SceneManager>();
        Frame();
    }
    void TearDown() override {
        // The screen goes first and the default size after it: the size is shared by canvases made
        // later, so the next test must not inherit this one's.
        LeaveScreen();
        Canvas::SetDefaultScreenSize(defaultScreen);
        EXPECT_EQ(Log::ErrorCount(), 0);
    }

    TutorialPlayer& Build(const std::string& name) {
        Object* built = templates.Instantiate(world, name);
        // Not an ASSERT, because that macro returns without a value and this method has to return
        // a reference.
        EXPECT_TRUE(built);
        TutorialPlayer& player = *built->GetComponent<TutorialPlayer>();
        player.Init();
        // Players add to the same counter, so a test that builds two expects 2 once both have
        // finished.
        player.onFinish = [this] { ++finished; };
        return player;
    }
    /// Builds the template `name` as the screen, `size` pixels large, and plays the guidance at `guide` below it.
    TutorialPlayer& PlayOnScreen(const std::string& name, glm::ivec2 size, const std::string& guide = "Guide") {
        Canvas::SetDefaultScreenSize(size);
        screen = templates.Instantiate(world, name);
        Object* found = screen ? screen->Find(guide) : nullptr;
        TutorialPlayer* player = found ? found->GetComponent<TutorialPlayer>() : nullptr;
        if (!player) {
            // A thrown error ends the test with the path in its message; there is no player to
            // return a reference to.
            throw std::logic_error("no guidance at " + name + "/" + guide);
        }
        Frame();
        player->Init();
        player->PlayList();
        return *player;
    }
    void LeaveScreen() {
        // Without a screen there is nothing to do, so a test may call this itself and the
        // tear-down again; the frame lets the removal take effect.
        if (screen) {
            world.Destroy(*screen);
            screen = nullptr;
            Frame();
        }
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

    ManualClock clock;
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};
    int finished = 0;
    const glm::ivec2 defaultScreen = Canvas::DefaultScreenSize();
    /// The screen that `PlayOnScreen` built, if any.
    Object* screen = nullptr;
};

TEST_F(TutorialPlayerTest, AListOfOneStepFinishesAfterIt) {
    TutorialPlayer& player = Build("OneStep");
    // Init leaves the guidance hidden; PlayList shows it and the last step's end hides it again.
    EXPECT_FALSE(player.GetObject().ActiveSelf());
    player.PlayList();
    EXPECT_TRUE(player.GetObject().ActiveSelf());
    player.OnClick(0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.isPlaying);
    EXPECT_FALSE(player.GetObject().ActiveSelf());
}

TEST_F(TutorialPlayerTest, ANameStepWithoutItsPopupSaysSoAndDoesNotWaitForever) {
    TutorialPlayer& player = Build("NameWithoutPopup");
    player.PlayList();
    // The step gives up within PlayList, with no frame run: one error is logged and the list goes
    // on to its end.
    EXPECT_EQ(Log::ErrorCount(), 1);
    EXPECT_EQ(finished, 1);
    Log::ResetErrorCount();
}

TEST_F(TutorialPlayerTest, StepsWaitForWhatTheyAsk) {
    TutorialPlayer& player = Build("Guide");
    HollowMask& mask = *player.mask.Get();
    player.PlayList();
    // The hole opens after the delay; until then clicks do nothing, and the touch area alone counts.
    player.OnClick(1);
    EXPECT_EQ(player.currentScript.Get(), player.scripts[0].Get());
    Frames(35);
    EXPECT_FLOAT_EQ(mask.left, 0.1f);
    // The four values of maskParam are left, right, top and bottom, as parts of the screen counted
    // from the lower left corner; so 0.1,0.4,0.6,0.2 has its top at 0.6, above its bottom at 0.2.
    EXPECT_FLOAT_EQ(mask.top, 0.6f);
    // An argument of 1 means the touch area and 0 the rest of the screen, which this step does not
    // accept.
    player.OnClick(0);
    EXPECT_EQ(player.currentScript.Get(), player.scripts[0].Get());
    player.OnClick(1);
    // A conversation without lines is over at once; the drag step ignores clicks and ends on a drag.
    EXPECT_EQ(player.currentScript.Get(), player.scripts[2].Get());
    player.OnClick(1);
    EXPECT_EQ(finished, 0);
    // The drag step let the click pass unheeded; OnFlick ends it and, as it is the last, the list
    // too.
    player.OnFlick();
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialPlayerTest, WordsThatFadeOnTheirOwnLeaveTheNextStepsWordsAlone) {
    TutorialPlayer& player = Build("Words");
    Object& bubble = player.playerSerifAnimation->GetObject();
    player.PlayList();
    Frames(2);
    EXPECT_EQ(player.playSerifLabel->text, "first");
    // The click comes long before the first step's two seconds are up, so its fading is still due
    // when the second step starts to speak.
    player.OnClick(0);
    Frames(2);
    EXPECT_EQ(player.playSerifLabel->text, "second");
    EXPECT_TRUE(bubble.ActiveSelf());
    // The first step's two seconds run out while the second step speaks.
    Frames(75);
    // Two and a half seconds have passed, so the first step's fading has fallen due; the bubble
    // now belongs to the second step, which has no HideSerifFrame, and stays.
    EXPECT_TRUE(bubble.ActiveSelf());
    // On its own, a step's words do fade after two seconds.
    player.PlayList();
    // PlayList starts again from the first step, although the second was still open, and no click
    // follows this time.
    Frames(75);
    EXPECT_FALSE(bubble.ActiveSelf());
}

TEST_F(TutorialPlayerTest, ClicksWaitForFreeInputAndDragsDoNot) {
    TutorialPlayer& player = Build("OneStep");
    player.PlayList();
    // While a screen changes.
    SceneManager& manager = *SceneManager::instance();
    manager.isChangeScreenProcessing = true;
    player.OnClick(0);
    player.OnLongPress();
    EXPECT_EQ(finished, 0);
    manager.isChangeScreenProcessing = false;
    player.OnClick(0);
    EXPECT_EQ(finished, 1);

    TutorialPlayer& drag = Build("Drag");
    drag.PlayList();
    manager.isChangeScreenProcessing = true;
    drag.OnFlick();
    EXPECT_EQ(finished, 2);
    manager.isChangeScreenProcessing = false;
}

// Either answer closes the question and then the secretary's panel and goes on; only the second moves the
// first-play tutorial on to its second phase, once the panel has closed.
TEST_F(TutorialPlayerTest, TheQuestionsSecondAnswerAloneMovesTheTutorialOn) {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() /
        ("zorvan-question-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".json");
    PreferenceStore preferences = PreferenceStore::OpenPlain(store);
    PersistentDataManager& persistent = world.CreateObject("Data").AddComponent<PersistentDataManager>();
    persistent.tutorialPersistentData = std::make_shared<TutorialPersistentData>(preferences);
    int panelsClosed = 0;
    // The hook is static and holds a reference to a local count, so it is cleared before the test
    // ends. It calls onClosed at once, as if the panel had closed without delay.
    TutorialHooks::closeSecretaryPanel = [&](std::function<void()> onClosed) {
        ++panelsClosed;
        onClosed();
    };
    for (int answer : {0, 1}) {
        SCOPED_TRACE(answer);
        persistent.tutorialPersistentData->currentPhase = eTutorialPhase::phase1;
        TutorialPlayer& player = Build("Question");
        player.PlayList();
        TutorialPopupComponent& popup = *player.popup.Get();
        EXPECT_EQ(popup.content->text, "first battle?");
        EXPECT_EQ(popup.warning->text, "it teaches the basics");
        popup.buttons[static_cast<size_t>(answer)]->Click();
        Frames(2);
        EXPECT_EQ(panelsClosed, answer + 1);
        EXPECT_EQ(finished, answer + 1);
        EXPECT_EQ(persistent.tutorialPersistentData->currentPhase,
                  answer == 0 ? eTutorialPhase::phase1 : eTutorialPhase::phase2);
    }
    EXPECT_EQ(preferences.GetInt(TutorialPersistentData::TUTORIAL_PHASE_KEY, 0), 2) << "the new phase is saved";
    TutorialHooks::closeSecretaryPanel = nullptr;
    std::filesystem::remove(store);
}

/// The secretary's drag guide, as far as the drag step drives it.
struct FakeGuide : Component, TutorialFlickTarget {
    // Starts at a value that OnTransformed never gives, so a guide that was not dragged can be
    // told from one that was.
    int selection = 3;
    bool shown = false;
    std::vector<bool> ends;
    void OnTransformStart() override { shown = true; }
    // The sign of y alone decides: below zero gives 1, zero or above gives 2; x is ignored.
    void OnTransformed(glm::vec2 offset) override { selection = offset.y < 0 ? 1 : 2; }
    void OnTransformEnd(bool fromFlickTutorial) override {
        shown = false;
        // Hide leaves this list alone and OnTransformEnd adds to it, so a test can tell a guide
        // taken away from a drag carried through.
        ends.push_back(fromFlickTutorial);
    }
    void Hide() override { shown = false; }
    int Selection() const override { return selection; }
};

TEST_F(TutorialPlayerTest, ADragTheOtherWayTakesTheGuideAwayAndWaits) {
    FakeGuide& guide = world.CreateObject("Guide").AddComponent<FakeGuide>();
    TutorialPlayer& player = Build("Drag");
    player.PlayList();
    TutorialZazudavGesture& gesture = *player.zazudavGesture.Get();
    ASSERT_TRUE(gesture.GetObject().ActiveSelf());
    // Neither the template nor the test names the guide to the gesture, so it has found this one
    // by itself.
    ASSERT_EQ(gesture.naviScript.Get(), &guide);
    Object& hint = *gesture.gestureAnim.Get();

    gesture.OnDragStart({500, 500});
    EXPECT_TRUE(guide.shown);
    // The hint gives way while the finger drags, and a refused drag brings it back.
    EXPECT_FALSE(hint.ActiveSelf());
    // From 500, y rises by 20 here and falls by 300 in the second drag, so the two point opposite
    // ways along y, which is what the guide's selection turns on.
    gesture.OnDrag({300, 520});
    gesture.OnDragEnd();
    EXPECT_FALSE(guide.shown) << "the finger has lifted";
    EXPECT_TRUE(guide.ends.empty()) << "a drag the other way is not acted on";
    EXPECT_TRUE(hint.ActiveSelf());
    EXPECT_EQ(finished, 0);

    gesture.OnDragStart({500, 500});
    gesture.OnDrag({510, 200});
    gesture.OnDragEnd();
    EXPECT_EQ(guide.ends, std::vector<bool>{true});
    EXPECT_EQ(finished, 1);
}

/// Corners of a rectangle in the canvas's units, lower left and upper right.
std::pair<glm::vec2, glm::vec2> OnCanvas(const RectTransform& rect, const Transform& canvas) {
    glm::vec3 corners[4];
    // The canvas has its origin in the middle, so a caller divides a corner by the canvas size and
    // adds 0.5 to get a part counted from the lower left.
    rect.WorldCorners(corners);
    return {glm::vec2(canvas.InverseTransformPoint(corners[0])), glm::vec2(canvas.InverseTransformPoint(corners[2]))};
}

TEST_F(TutorialPlayerTest, TheHoleFollowsItsTargetAtEveryAspectAndFallsBackWithoutIt) {
    // Found and Lost share one rectangle and one arrow and differ only in the target, which the
    // screen holds for the first and lacks for the second. The arrow is given on a canvas of 1920
    // by 1440: 1248 is 0.65 of the width, the middle of 0.6 and 0.7, and 1320 is 0.9 of the
    // height, 1296, plus 24.
    ASSERT_TRUE(templates.AddText(R"(<Templates>
  <Template name="Screen">
    <Object name="UI">
      <RectTransform/>
      <Canvas/>
      <Object name="PortScreen">
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
        <Object name="Hub">
          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
          <Object name="ResearchCenter"><RectTransform anchorMin="0.25,0.5" anchorMax="0.25,0.5" sizeDelta="192,144"/></Object>
        </Object>
        <Object name="Guide">
          <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
          <TutorialPlayer mask="Mask" arrow="Reference/Arrow" touchArea="Reference/Touch"/>
          <Object name="Mask"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><HollowMask/></Object>
          <Object name="Reference">
            <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
            <Object name="Touch"><RectTransform/></Object>
            <Object name="Arrow"><RectTransform anchorMin="0,0" anchorMax="0,0"/></Object>
          </Object>
          <Object name="Found">
            <TutorialWithHollowMask target="PortScreen/Hub/ResearchCenter" maskParam="0.6,0.7,0.9,0.8" arrowPos="1248,1320"/>
          </Object>
          <Object name="Lost">
            <TutorialWithHollowMask target="PortScreen/Hub/Nowhere" maskParam="0.6,0.7,0.9,0.8" arrowPos="1248,1320"/>
          </Object>
        </Object>
      </Object>
    </Object>
  </Template>
</Templates>)",
                                  "Screen.xml"));
    // The first is 4:3 and the second 21:9, so a hole placed for a single shape would miss on at
    // least one.
    for (glm::ivec2 pixels : {glm::ivec2(1024, 768), glm::ivec2(1680, 720)}) {
        SCOPED_TRACE(pixels.x);
        TutorialPlayer& player = PlayOnScreen("Screen", pixels, "PortScreen/Guide");
        Object* ui = screen;
        const Transform& canvas = ui->transform;
        // The hole, the touch area and the arrow move onto the research centre, wherever the screen put it.
        auto target = OnCanvas(*ui->Find("PortScreen/Hub/ResearchCenter")->GetComponent<RectTransform>(), canvas);
        auto touch = OnCanvas(*player.touchArea.Get(), canvas);
        EXPECT_NEAR(touch.first.x, target.first.x, 0.5f);
        EXPECT_NEAR(touch.second.y, target.second.y, 0.5f);
        HollowMask& mask = *player.mask.Get();
        glm::vec2 size = ui->GetComponent<Canvas>()->Size();
        EXPECT_NEAR(mask.left, target.first.x / size.x + 0.5f, 1e-4f);
        EXPECT_NEAR(mask.top, target.second.y / size.y + 0.5f, 1e-4f);
        EXPECT_NEAR(mask.bottom, target.first.y / size.y + 0.5f, 1e-4f);
        // The arrow's tip keeps its place against the hole: 24 above its top, half way across.
        glm::vec2 arrow = player.arrow->GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_NEAR(arrow.y / size.y, mask.top + 24.f / 1440, 1e-4f);
        EXPECT_NEAR(arrow.x / size.x, (mask.left + mask.right) * 0.5f, 1e-4f);
        // A target that is not there leaves the table's rectangle, on the reference canvas stretched over the screen.
        player.OnClick(1);
        EXPECT_FLOAT_EQ(mask.left, 0.6f);
        EXPECT_FLOAT_EQ(mask.top, 0.9f);
        // The touch area is measured from the lower left corner: 0.6 of the width is the hole's
        // left edge, and its height is 0.9 less 0.8, a tenth of the canvas.
        EXPECT_NEAR(player.touchArea->anchoredPosition.x, 0.6f * size.x, 0.01f);
        EXPECT_NEAR(player.touchArea->sizeDelta.y, 0.1f * size.y, 0.01f);
        EXPECT_NEAR(player.arrow->GetComponent<RectTransform>()->anchoredPosition.y, 1320.f / 1440 * size.y, 0.01f);
        // PlayOnScreen overwrites screen, so the old one has to go first or it would stay in the
        // world beside the new.
        LeaveScreen();
    }
}

TEST_F(TutorialPlayerTest, TheBubbleSlidesOffTheHoleWhereTheScreenLeavesRoom) {
    ASSERT_TRUE(templates.AddText(R"(<Templates>
  <Template name="Bubbles">
    <Object name="UI">
      <RectTransform/>
      <Canvas/>
      <Object name="Guide">
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
        <TutorialPlayer mask="Mask" playerSerifAnimation="Bubble"/>
        <Object name="Mask"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><HollowMask/></Object>
        <Object name="Bubble">
          <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" pivot="0.5,1" sizeDelta="1296,232" anchoredPosition="0,-200"/>
          <UITweenSequence/>
        </Object>
        <Object name="Left"><TutorialWithHollowMask description="a" maskParam="0.03,0.25,0.7,0.2"/></Object>
        <Object name="Right"><TutorialWithHollowMask description="b" maskParam="0.75,0.97,0.7,0.2"/></Object>
        <Object name="Clear"><TutorialWithHollowMask description="c" maskParam="0.4,0.6,0.3,0.1"/></Object>
        <Object name="Wide"><TutorialWithHollowMask description="d" maskParam="0.05,0.95,0.7,0.2"/></Object>
        <Object name="Middle"><TutorialWithHollowMask description="f" maskParam="0.4,0.6,0.65,0.45"/></Object>
        <Object name="High"><TutorialWithHollowMask description="e" maskParam="0.03,0.25,0.95,0.7"/></Object>
      </Object>
    </Object>
  </Template>
</Templates>)",
                                  "Bubbles.xml"));
    TutorialPlayer& player = PlayOnScreen("Bubbles", {1280, 720});
    RectTransform& bubble = *player.playerSerifAnimation->GetObject().GetComponent<RectTransform>();
    // On the 1920 by 1080 canvas the top bubble spans 312 to 1608 and 648 to 880 from the foot, the foot bubble 200
    // to 432. It takes the end that covers less of the hole, then slides 24 clear of a hole it still meets, but not
    // past the 48 margin; a hole too wide to pass beside has it go up to 24 above the hole (68 from the top).
    struct Case {
        float x, y;
    };
    // The expected places follow the order of the steps in the template. The Left hole ends at
    // 0.25 of 1920, or 480; the bubble's left edge goes from 312 to 504, 24 beyond it, a slide of
    // 192. Right mirrors it: the hole begins at 1440 and the bubble's right edge goes from 1608 to
    // 1416. Clear reaches up to 324 only, below the top bubble's 648, so nothing moves.
    for (Case expected : {Case{192, -200}, Case{-192, -200}, Case{0, -200}, Case{0, -68}, Case{0, 200}, Case{0, 200}}) {
        SCOPED_TRACE(expected.x);
        EXPECT_NEAR(bubble.anchoredPosition.x, expected.x, 0.5f);
        // Wide runs from 96 to 1824 and leaves no room beside it, so the bubble's lower edge rises
        // to 756 + 24 = 780 and its upper to 1012, which is 68 from the top. Middle covers 486 to
        // 702 and High 756 to 1026; both meet the top bubble and miss the foot one, so the bubble
        // stands at the foot, 200 up.
        EXPECT_FLOAT_EQ(bubble.anchoredPosition.y, expected.y);
        player.OnClick(0);
        Frames(10);
    }
}

// Words that stand under their hole take a bubble of the hole's width just below it; the next step's words have the
// template's bubble again.
TEST_F(TutorialPlayerTest, WordsUnderTheHoleTakeItsWidthAndTheNextStepTheWholeBubble) {
    ASSERT_TRUE(templates.AddText(R"(<Templates>
  <Template name="Under">
    <Object name="UI">
      <RectTransform/>
      <Canvas/>
      <Object name="Guide">
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
        <TutorialPlayer mask="Mask" playerSerifAnimation="Bubble" playSerifLabel="Bubble/Text"/>
        <Object name="Mask"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><HollowMask/></Object>
        <Object name="Bubble">
          <RectTransform anchorMin="0.5,1" anchorMax="0.5,1" pivot="0.5,1" sizeDelta="1296,232" anchoredPosition="0,-200"/>
          <UITweenSequence/>
          <Object name="Text"><RectTransform sizeDelta="1168,168"/><Label/></Object>
        </Object>
        <Object name="Under"><TutorialWithHollowMask description="a" maskParam="0.025,0.358,0.653,0.292" serifUnderHole="true"/></Object>
        <Object name="Plain"><TutorialWithHollowMask description="b" maskParam="0.4,0.6,0.3,0.1"/></Object>
      </Object>
    </Object>
  </Template>
</Templates>)",
                                  "Under.xml"));
    TutorialPlayer& player = PlayOnScreen("Under", {1280, 720});
    RectTransform& bubble = *player.playerSerifAnimation->GetObject().GetComponent<RectTransform>();
    RectTransform& words = *player.playSerifLabel->GetObject().GetComponent<RectTransform>();
    // On the 1920 by 1080 canvas the hole spans 48 to 687 across and 315 to 705 up; the bubble stands 24 below it.
    EXPECT_NEAR(bubble.sizeDelta.x, 0.333f * 1920, 0.5f);
    EXPECT_FLOAT_EQ(bubble.sizeDelta.y, TutorialWithHollowMask::UnderHoleHeight);
    // The words keep the 128 by which the template's label is narrower than its bubble, 1296 less
    // 1168: a bubble 639.36 wide gives 511.36.
    EXPECT_NEAR(words.sizeDelta.x, 0.333f * 1920 - 128, 0.5f);
    // The bubble is anchored to the middle of the canvas: the hole's centre, 0.1915 of 1920 or
    // 367.68, less 960 gives -592.32.
    EXPECT_NEAR(bubble.anchoredPosition.x, 0.1915f * 1920 - 960, 0.5f);
    // Counted from the foot to the bubble's lower edge: the hole's bottom at 315.36, less the gap
    // of 24 and the bubble's own height.
    EXPECT_NEAR(bubble.anchoredPosition.y, 0.292f * 1080 - 24 - TutorialWithHollowMask::UnderHoleHeight, 0.5f);
    player.OnClick(0);
    Frames(10);
    // Exact sizes are asked for, as the template's values have to come back as they were, not be
    // worked out again from the narrow ones.
    EXPECT_EQ(bubble.sizeDelta, glm::vec2(1296, 232));
    EXPECT_EQ(words.sizeDelta, glm::vec2(1168, 168));
}

// The secretary's words before a step that points at something low on the screen stand above it, and go back to
// the screen's foot for lines that lead nowhere.
TEST_F(TutorialPlayerTest, TheSecretarysWordsKeepClearOfWhatTheNextStepPointsAt) {
    // The arrow's 445 is the hole's top, 0.309 of 1440, so the arrow stands directly on the hole.
    // The arrow's own height, 136, is then what the words have to clear as well.
    ASSERT_TRUE(templates.AddText(R"(<Templates>
  <Template name="Talks">
    <Object name="UI">
      <RectTransform/>
      <Canvas/>
      <Object name="Guide">
        <RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/>
        <TutorialPlayer mask="Mask" arrow="Arrow" zazudavSerifAnimation="Bubble"/>
        <Object name="Mask"><RectTransform anchorMin="0,0" anchorMax="1,1" sizeDelta="0,0"/><HollowMask/></Object>
        <Object name="Arrow"><RectTransform sizeDelta="112,136"/></Object>
        <Object name="Bubble">
          <RectTransform anchorMin="0.5,0" anchorMax="0.5,0" pivot="0.5,0" sizeDelta="1296,256" anchoredPosition="-120,96"/>
          <UITweenSequence/>
        </Object>
        <Object name="Before"><TutorialConversation><contents><Line actor="1" content="a"/></contents></TutorialConversation></Object>
        <Object name="Low"><TutorialWithHollowMask maskParam="0.085,0.194,0.309,0.242" arrowPos="268,445"/></Object>
        <Object name="After"><TutorialConversation><contents><Line actor="1" content="b"/></contents></TutorialConversation></Object>
      </Object>
    </Object>
  </Template>
</Templates>)",
                                  "Talks.xml"));
    // The first step is a conversation without a hole, so the bubble's place here already comes
    // from the step after it: 333.72 for the hole's top, 136 for the arrow and 24 more lift it to
    // 493.72, where the template has 96.
    TutorialPlayer& player = PlayOnScreen("Talks", {1280, 720});
    RectTransform& bubble = *player.zazudavSerifAnimation->GetObject().GetComponent<RectTransform>();
    // The hole's top, 0.309 of the 1080 canvas, and the arrow over it; the words 24 above them.
    EXPECT_NEAR(bubble.anchoredPosition.y, 0.309f * 1080 + 136 + 24, 0.5f);
    player.OnClick(0);
    Frames(10);
    player.OnClick(0);
    Frames(10);
    EXPECT_EQ(player.currentScript.Get(), player.scripts[2].Get());
    // No step follows the last conversation, so the bubble is back at the template's height.
    EXPECT_FLOAT_EQ(bubble.anchoredPosition.y, 96);
}

} // namespace
} // namespace zorvan

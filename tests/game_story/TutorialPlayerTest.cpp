#include "game/story/TutorialPlayer.h"

#include "core/Log.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/text/TextTypes.h"
#include "game/story/StoryTypes.h"
#include "game/story/TutorialSteps.h"
#include "shell/SceneManager.h"
#include "shell/ShellTypes.h"
#include "ui/HollowMask.h"
#include "ui/UITypes.h"
#include "ui/animation/UIAnimationTypes.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// A guidance template of a few steps over a mask, played in a world on a manual clock.
class TutorialPlayerTest : public ::testing::Test {
protected:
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
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    TutorialPlayer& Build(const std::string& name) {
        Object* built = templates.Instantiate(world, name);
        EXPECT_TRUE(built);
        TutorialPlayer& player = *built->GetComponent<TutorialPlayer>();
        player.Init();
        player.onFinish = [this] { ++finished; };
        return player;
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
};

TEST_F(TutorialPlayerTest, AListOfOneStepFinishesAfterIt) {
    TutorialPlayer& player = Build("OneStep");
    EXPECT_FALSE(player.GetObject().ActiveSelf());
    player.PlayList();
    EXPECT_TRUE(player.GetObject().ActiveSelf());
    player.OnClick(0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(player.isPlaying);
    EXPECT_FALSE(player.GetObject().ActiveSelf());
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
    EXPECT_FLOAT_EQ(mask.top, 0.6f);
    player.OnClick(0);
    EXPECT_EQ(player.currentScript.Get(), player.scripts[0].Get());
    player.OnClick(1);
    // A conversation without lines is over at once; the drag step ignores clicks and ends on a drag.
    EXPECT_EQ(player.currentScript.Get(), player.scripts[2].Get());
    player.OnClick(1);
    EXPECT_EQ(finished, 0);
    player.OnFlick();
    EXPECT_EQ(finished, 1);
}

} // namespace
} // namespace zorvan

#include "EffectsFixture.h"
#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/SetBattleBackground.h"
#include "engine/render/components/SpriteRenderer.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

constexpr const char* Backgrounds = R"(<Templates>
  <Template name="Battle/Background/Calm"><Object name="Calm"/></Template>
  <Template name="Battle/Background/Storm"><Object name="Storm"/></Template>
</Templates>)";

/// The background swap and the mask it hides behind, on battle time.
class Backdrop : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        AddTemplates(Backgrounds);
        BattleViewContext& context = BattleViewContext::Current();
        Object& mask = world.CreateObject("BGMask");
        context.BGMask = Ref<SpriteRenderer>(&mask.AddComponent<SpriteRenderer>());
        context.BGMask->color = {0, 0, 0, 0};
        context.BackgroundRoot = Ref<Object>(&world.CreateObject("Background"));
        context.SetBackground(world, "Battle/Background/Calm");
    }
    /// A swapper to `name`, switched off until the test enables it.
    SetBattleBackground& Swapper(const std::string& name) {
        Object& object = world.CreateObject("Swap");
        object.SetActive(false);
        auto& swap = object.AddComponent<SetBattleBackground>();
        swap.Background = name;
        return swap;
    }
    static Color Mask() { return BattleViewContext::Current().BGMask->color; }
    static std::string Shown() {
        Object* shown = BattleViewContext::Current().Background.Get();
        return shown ? shown->name : std::string();
    }
    /// Simulated frames, each followed by the rendered frames of its tenth of a second.
    void Play(int tenths) {
        for (int i = 0; i < tenths; ++i) {
            Frames(1);
            Renders(3);
        }
    }
};

TEST_F(Backdrop, TheMaskCoversTheSwapOnBattleTimeAndAHoldDelaysWhatFollows) {
    SetBattleBackground& swap = Swapper("Battle/Background/Storm");
    swap.Delay = FixedPoint(1);
    swap.FadeIn = FixedPoint::Half;
    swap.Fade = FixedPoint(1);
    swap.FadeOut = FixedPoint::Half;
    swap.FadeColor = {0.1f, 0.2f, 0.3f, 1};
    swap.GetObject().SetActive(true);
    Play(9);
    EXPECT_EQ(Mask().a, 0) << "the fade starts at 1 s";
    Play(6);
    EXPECT_FLOAT_EQ(Mask().a, 1) << "covered after half a second more";
    EXPECT_FLOAT_EQ(Mask().b, 0.3f);
    EXPECT_EQ(Shown(), "Battle/Background/Calm");
    Play(5);
    EXPECT_EQ(Shown(), "Battle/Background/Storm") << "swapped at 2 s, halfway through the cover";
    // A cut-in holds the battle for 1.2 s: the clearing, due at 2.5 s, waits for it.
    LsManager::Skip(Tenths(12));
    Play(14);
    EXPECT_FLOAT_EQ(Mask().a, 1);
    Play(14);
    EXPECT_EQ(Mask().a, 0);
}

TEST_F(Backdrop, ASwapToTheShownBackgroundHappensOnlyWhenAskedFor) {
    for (bool setIfSameName : {false, true}) {
        BattleViewContext::Current().SetBackground(world, "Battle/Background/Storm");
        Render();
        int swaps = 0;
        for (int time = 0; time < 2; ++time) {
            Ref<Object> shown = BattleViewContext::Current().Background;
            SetBattleBackground& swap = Swapper("Battle/Background/Storm");
            swap.SetIfSameName = setIfSameName;
            swap.GetObject().SetActive(true);
            Play(2);
            swaps += shown ? 0 : 1;
            EXPECT_EQ(Shown(), "Battle/Background/Storm");
        }
        EXPECT_EQ(swaps, setIfSameName ? 2 : 0);
    }
}

// The backdrop on show stays until its successor can be made: a swap to a template that is not there, halfway
// through its cover, leaves the old one standing rather than none.
TEST_F(Backdrop, ASwapToABackgroundThatCannotBeMadeKeepsTheOneShown) {
    Ref<Object> shown = BattleViewContext::Current().Background;
    SetBattleBackground& swap = Swapper("Battle/Background/Missing");
    swap.GetObject().SetActive(true);
    Play(3);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Shown(), "Battle/Background/Calm");
    BattleViewContext::Current().SetBackground(world, "Battle/Background/Gone");
    Render();
    EXPECT_EQ(BattleViewContext::Current().Background.Get(), shown.Get());
}

} // namespace
} // namespace zorvan

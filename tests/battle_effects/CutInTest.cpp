/*
 * Checks how cut-ins are built from their templates, queued and timed. A cut-in is made on a
 * template name and starts with Play, which takes an optional callback for its end. The turn is
 * shared by all cut-ins through static state, so one asked for while another plays waits for that
 * one's exit. The tests move only rendered frames, so the battle's own time stands still while the
 * animations run.
 */
#include "battle/view/effects/CutIn.h"

#include "EffectsFixture.h"
#include "battle/lockstep/LsManager.h"
#include "battle/view/effects/CutInReplacer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/SpriteRenderer.h"

namespace zorvan {
namespace {

class CutIns : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        UseContentTemplates();
        BattleViewContext::Current().CutInRoot = Ref<Object>(&world.CreateObject("CutIns"));
    }
    void TearDown() override {
        // The play state is static and would reach into the next test, so it is cleared while the
        // world still exists.
        CutIn::Reset();
        EffectsFixture::TearDown();
    }
};

TEST_F(CutIns, TheSecondClipIsTheLengthAndThePictureIsTheShips) {
    auto picture = sprites.FindSprite("Ship/1/Chara00");
    CutIn cutIn(world, "Battle/Core/CommonCutIn_DD", picture);
    ASSERT_TRUE(cutIn.Animator);
    EXPECT_EQ(cutIn.Duration, FixedPoint::FromFloat(1.5f));
    ASSERT_TRUE(cutIn.SMB);
    ASSERT_TRUE(cutIn.Replacer);
    // The fixture's sprite source makes a new picture at each lookup, so equal pointers show that
    // the picture passed in is used, not a second one of the same name.
    EXPECT_EQ(cutIn.Replacer->ReplaceSprite->sprite, picture);
    EXPECT_EQ(cutIn.Replacer->ReplaceTexts.size(), 1u);
}

TEST_F(CutIns, CutInsAskedForWhileOnePlaysPlayOneAfterAnotherEachAfterItsOwnExit) {
    CutIn first(world, "Battle/Core/WarningCutIn");
    CutIn second(world, "Battle/Core/CommonCutIn_BB");
    CutIn third(world, "Battle/Core/BrokenCutIn");
    std::vector<int> ended;
    first.Play([&] { ended.push_back(1); });
    EXPECT_TRUE(CutIn::IsPlaying());
    second.Play([&] { ended.push_back(2); });
    third.Play([&] { ended.push_back(3); });
    EXPECT_FALSE(second.SMB->isPlaying);
    int together = 0;
    // The cap of 200 frames, about 6.7 s, ends the loop with a failed check rather than a hang if
    // an exit never comes.
    for (int frame = 0; frame < 200 && ended.size() < 3; ++frame) {
        Render();
        together =
            std::max(together, int(first.SMB->isPlaying) + int(second.SMB->isPlaying) + int(third.SMB->isPlaying));
    }
    // Exactly 1 rules out both an overlap and a run in which nothing was seen playing.
    EXPECT_EQ(together, 1);
    EXPECT_EQ(ended, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(CutIn::IsPlaying());
}

TEST_F(CutIns, OneCutInAskedForTwiceWhileAnotherPlaysPlaysTwiceAndCallsBoth) {
    CutIn warning(world, "Battle/Core/WarningCutIn");
    CutIn skill(world, "Battle/Core/CommonCutIn_BB");
    std::vector<int> ended;
    warning.Play();
    skill.Play([&] { ended.push_back(1); });
    // The same object is queued again before its first turn has come, so each request must keep
    // its own callback.
    skill.Play([&] { ended.push_back(2); });
    for (int frame = 0; frame < 300 && ended.size() < 2; ++frame) {
        Render();
    }
    EXPECT_EQ(ended, (std::vector<int>{1, 2}));
}

TEST_F(CutIns, ACutInWhoseHudIsGoneNoLongerBlocksTheNext) {
    auto gone = std::make_unique<CutIn>(world, "Battle/Core/WarningCutIn");
    gone->Play();
    ASSERT_TRUE(CutIn::IsPlaying());
    // The object goes in the middle of its animation, so the exit that would normally pass on the
    // turn cannot be waited for.
    world.Destroy(gone->Animator->GetObject());
    gone.reset();
    Render();
    EXPECT_FALSE(CutIn::IsPlaying());
    CutIn next(world, "Battle/Core/WarningCutIn");
    bool ended = false;
    next.Play([&] { ended = true; });
    Renders(90);
    EXPECT_TRUE(ended);
}

// The battle stands still while the boss warning plays, yet the sky darkens to red and clears again with it: the
// tint keeps the screen's time.
TEST_F(CutIns, TheBossWarningTintsTheSkyOnTheScreensTimeWhileTheBattleStandsStill) {
    Object& mask = world.CreateObject("BGMask");
    auto& sprite = mask.AddComponent<SpriteRenderer>();
    sprite.color = {0, 0, 0, 0};
    BattleViewContext::Current().BGMask = Ref<SpriteRenderer>(&sprite);
    CutIn warning(world, "Battle/Core/WarningCutIn");
    FixedPoint time = LsManager::FrameTime();
    warning.Play();
    // 15 frames of 1/30 s make 0.5 s, and the 75 below bring the total to 3 s.
    Renders(15);
    EXPECT_NEAR(sprite.color.a, 0x90 / 255.0f, 1e-3f) << "dark once the band is open";
    EXPECT_NEAR(sprite.color.r, 0x40 / 255.0f, 1e-3f);
    Renders(75);
    EXPECT_EQ(sprite.color.a, 0) << "clear once it has closed";
    EXPECT_EQ(LsManager::FrameTime(), time);
    EXPECT_FALSE(CutIn::IsPlaying());
}

} // namespace
} // namespace zorvan

#include "battle/view/effects/CutIn.h"

#include "EffectsFixture.h"
#include "battle/view/effects/CutInReplacer.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/canvas/Image.h"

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
    for (int frame = 0; frame < 200 && ended.size() < 3; ++frame) {
        Render();
        together =
            std::max(together, int(first.SMB->isPlaying) + int(second.SMB->isPlaying) + int(third.SMB->isPlaying));
    }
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

} // namespace
} // namespace zorvan

/*
 * Checks how active skills keep their cooldowns and effect times in a running battle, how a
 * passive switches on once, and what skills read from XML default to. Start puts a counting skill
 * on a ship and returns the ship's copy; a test then casts it, steps frames of 0.1 s and compares
 * cooldowns or recorded effect times. Tests that loop over battles call session.reset() first in
 * each round, so no cooldown or setting carries over.
 */
#include "SkillFixture.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {
namespace {

/// An active skill that counts the frames in which its effect ran.
class CountingSkill final : public CloneableData<CountingSkill, ActiveSkill> {
public:
    std::vector<FixedPoint> effects;

protected:
    SkillEventValue OnCast() override {
        effects.push_back(LsManager::FrameTime());
        return {};
    }
};

class ActiveSkills : public SkillFixture {
protected:
    // The asset is a template that the ship copies, so the cooldowns must be set before it is
    // handed over. The returned pointer is the ship's copy and lasts no longer than the ship.
    CountingSkill* Start(FixedPoint initial, FixedPoint cooldown) {
        auto asset = std::make_shared<CountingSkill>();
        asset->InitialCooldown = initial;
        asset->DefaultCooldown = cooldown;
        PlayerLogic* ship = AddSkillShip(0, 1, asset);
        Frames(1);
        return Active<CountingSkill>(ship);
    }
};

TEST_F(ActiveSkills, IdleTimeCountsTowardsTheNextCooldownUpToHalfOfIt) {
    struct Case {
        int idleFrames;
        FixedPoint expected;
    };
    // Idle time is credited second for second: 40 frames are 4 s, so 20 - 4 = 16. 150 frames are
    // 15 s, but the credit stops at half the cooldown and leaves 10, not 5.
    for (Case c : {Case{0, 20}, Case{40, 16}, Case{150, 10}}) {
        session.reset();
        // Ready in the first frame.
        CountingSkill* skill = Start(FixedPoint::Tenth, 20);
        Frames(c.idleFrames);
        skill->Cast();
        EXPECT_NEAR(skill->CurrentCooldown().ToDouble(), c.expected.ToDouble(), 1e-6) << c.idleFrames;
    }
}

TEST_F(ActiveSkills, NotTwiceInOneFrameAndNegativeCooldownsAreBounded) {
    CountingSkill* skill = Start(0, 0);
    EXPECT_TRUE(skill->CanCast());
    skill->Cast();
    // Even a cooldown of 0 leaves the skill unready in the frame of its cast, because the final
    // cooldown is held at 0.1 s.
    EXPECT_FALSE(skill->IsCooldownReady());
    EXPECT_EQ(skill->FinalCooldown(), FixedPoint::Tenth);
    Frames(30);
    skill->SetCooldown(-100, true);
    // The bound below zero is half the final cooldown: 0.1 * 0.5 = 0.05.
    EXPECT_EQ(skill->CurrentCooldown(true), -FixedPoint::Tenth * FixedPoint::Half);
}

TEST_F(ActiveSkills, AReloadSpeedChangeRescalesWhatIsLeft) {
    CountingSkill* skill = Start(FixedPoint::Tenth, 20);
    skill->Cast();
    Frames(120);
    EXPECT_NEAR(skill->CurrentCooldown().ToDouble(), 8, 1e-6);
    // A modifier of 1 doubles the speed: the full cooldown becomes 20 / 2 = 10, and the 8 s left
    // shrink in proportion to 4.
    skill->ReloadSpeed()->SetModifier(FixedPoint::One);
    EXPECT_EQ(skill->FinalCooldown(), FixedPoint(10));
    EXPECT_NEAR(skill->CurrentCooldown().ToDouble(), 4, 1e-6);
    // Speeds outside 0.1 to 5 are held there.
    skill->ReloadSpeed()->SetModifier(FixedPoint(-5));
    // Held at speed 0.1, the cooldown is 20 / 0.1 = 200; held at 5 below, it is 20 / 5 = 4.
    EXPECT_NEAR(skill->FinalCooldown().ToDouble(), 200, 1e-6);
    skill->ReloadSpeed()->SetModifier(FixedPoint(20));
    EXPECT_EQ(skill->FinalCooldown(), FixedPoint(4));
}

TEST_F(ActiveSkills, TheCutInHoldsTheBattleUnlessThePlayerTurnedCutInsOff) {
    for (bool show : {true, false}) {
        session.reset();
        Session().Assets.SkillCutInLength = FixedPoint(3) / FixedPoint(2);
        Manager().ShowPlayerCutIns = show;
        CountingSkill* skill = Start(0, 20);
        int before = Session().Clock.FramesPlayed();
        FixedPoint at = LsManager::FrameTime();
        EXPECT_TRUE(TryCast(skill, false));
        // A cut-in of 1.5 s takes 15 frames. Without one the effect has already run inside
        // TryCast, so no frame is stepped.
        Frames(show ? 15 : 0);
        ASSERT_EQ(skill->effects.size(), 1u) << show;
        // Held frames move no battle time: the effect runs at the time of the cast.
        EXPECT_EQ(skill->effects[0], at);
        EXPECT_EQ(Session().Clock.FramesPlayed() - before, show ? 15 : 0);
        EXPECT_EQ(LsManager::SkipCount(), 0);
    }
}

TEST_F(ActiveSkills, APassiveSwitchesOnAtTheNextFrameAndOnlyOnce) {
    auto passive = Read<SkillLogic>(R"(<GeneralPassive/>)");
    PlayerLogic* ship = AddSkillShip(0, 1, nullptr, passive);
    auto* skill = ship->PassiveSkills.at(0).get();
    int activations = 0;
    // Subscribed before the first frame, since the activation comes with that frame and would be
    // missed afterwards.
    skill->ObserveActivate().Subscribe([&](PassiveSkill*) { ++activations; });
    EXPECT_FALSE(skill->IsActivated());
    Frames(1);
    EXPECT_TRUE(skill->IsActivated());
    skill->Activate();
    EXPECT_EQ(activations, 1);
    ship->Dispose();
    EXPECT_FALSE(skill->IsActivated());
}

TEST_F(ActiveSkills, OmittedFieldsTakeTheAuthoringDefaults) {
    auto focus = Read<ActiveSkill>(R"(<FocusAP InitialCooldown="5"/>)");
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->InitialCooldown, FixedPoint(5));
    EXPECT_EQ(focus->DefaultCooldown, FixedPoint(24));
    EXPECT_EQ(focus->Visual, "FocusAP");
    ASSERT_EQ(focus->ParamList().size(), 3u);
    // The description at level 10, with the level-scaled value coloured.
    auto penetration = Read<ActiveSkill>(R"(<PenetrationAP/>)");
    EXPECT_NE(penetration->GetDescription(10).find("<color=#FF8000>375%</color>"), std::string::npos);
    // The authoring preview shows the same text at its preview level and finds nothing wrong with it.
    penetration->PreviewLevel = 10;
    // The preview text is built here from PreviewLevel, so the level is set first.
    penetration->OnBeforeSerialize();
    EXPECT_EQ(penetration->PreviewDescription, penetration->GetDescription(10));
    EXPECT_FALSE(penetration->HasPreviewError());
}

} // namespace
} // namespace zorvan

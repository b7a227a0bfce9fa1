/*
 * Steps single casts frame by frame and checks the stages that enemy skills pass through: the cast
 * condition, the silenced guns, the motion, and the release. Times are compared for exact
 * equality, so the expected values are built from the same fixed-point tenth that the clock
 * advances by. The cases vary what happens around the wind-up, such as an owner that sinks or
 * moves, or a delay of zero.
 */
#include "EnemyFixture.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {
namespace {

using EnemySkillBase = EnemyFixture;

TEST_F(EnemySkillBase, WindUpSilencesTheGunsTimesTheMotionAndReleasesOnTime) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemySkill ReleaseDelay="3" ReleaseMotionOverride="attack"/>)");
    Motion(caster, "attack", Tenths(4));
    // Starting the cast at a known frame lets the expectations below be written as absolute
    // frames.
    RunTo(Frame(100));
    auto* skill = Skill<EnemySkill>(caster);
    std::vector<FixedPoint> motions;
    std::vector<FixedPoint> releases;
    caster->PlayMotionEvent.AddListener([&](UnitAnimMotion, const std::string& name, int priority, bool) {
        // Other motions of the unit pass through the same event, so both name and priority are
        // matched.
        if (name == "attack" && priority == SkillLogic::SkillMotionPriority) {
            motions.push_back(Now());
        }
    });
    skill->ObserveRelease().Subscribe([&](const SkillEventValue&) { releases.push_back(Now()); });
    ASSERT_TRUE(TryCast(skill, false));
    EXPECT_TRUE(skill->IsCasting());
    EXPECT_TRUE(caster->IsAttackPaused());
    Frames(1);
    // A cast is refused while the first is winding up, though the cooldown is long over.
    EXPECT_FALSE(skill->CanCast());
    // The last frame before the release: the guns must still be silent and nothing may have gone
    // out.
    RunTo(Frame(129));
    EXPECT_TRUE(caster->IsAttackPaused());
    EXPECT_TRUE(releases.empty());
    RunTo(Frame(130));
    // The motion is started so that its event meets the release. The release falls 30 frames after
    // the cast at 100, and the event lies 4 frames into the motion, so it starts at 100 + 30 - 4 =
    // 126.
    EXPECT_EQ(motions, std::vector<FixedPoint>{Frame(126)});
    EXPECT_EQ(releases, std::vector<FixedPoint>{Frame(130)});
    EXPECT_FALSE(skill->IsCasting());
    EXPECT_FALSE(caster->IsAttackPaused());
}

TEST_F(EnemySkillBase, SinkingDuringTheWindUpReleasesNothing) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyRandomShot ReleaseDelay="3"/>)");
    AddTarget(1, 1);
    Frames(2);
    auto* skill = Skill<EnemyRandomShot>(caster);
    int releases = 0;
    int shots = 0;
    skill->ObserveRelease().Subscribe([&](const SkillEventValue&) { ++releases; });
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr&) { ++shots; });
    ASSERT_TRUE(TryCast(skill, false));
    Frames(10);
    // The owner sinks 10 frames into a wind-up of 30. The 40 frames that follow run well past the
    // moment the release was due.
    caster->Die(nullptr);
    Frames(40);
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(shots, 0);
    EXPECT_FALSE(skill->IsCasting());
}

TEST_F(EnemySkillBase, AZeroDelayReleasesOneFrameLaterAndAMovingOwnerWaits) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemySkill ReleaseDelay="0" ReleaseMotionOverride="attack"/>)");
    Motion(caster, "attack", Tenths(4));
    Frames(3);
    auto* skill = Skill<EnemySkill>(caster);
    // The answer follows this flag within the same frame, unlike the search for a target in the
    // last test, whose result holds until the next frame.
    caster->IsMoving = true;
    EXPECT_FALSE(skill->CanCast());
    caster->IsMoving = false;
    ASSERT_TRUE(skill->CanCast());
    std::vector<FixedPoint> motions;
    std::vector<FixedPoint> releases;
    caster->PlayMotionEvent.AddListener(
        [&](UnitAnimMotion, const std::string&, int, bool) { motions.push_back(Now()); });
    skill->ObserveRelease().Subscribe([&](const SkillEventValue&) { releases.push_back(Now()); });
    FixedPoint cast = Now();
    skill->Cast();
    // The motion's event lies after the release, so it starts in the cast frame.
    EXPECT_EQ(motions, std::vector<FixedPoint>{cast});
    Frames(1);
    EXPECT_EQ(releases, std::vector<FixedPoint>{cast + FixedPoint::Tenth});
}

TEST_F(EnemySkillBase, TheCastConditionIsAskedOncePerFrame) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyAP/>)");
    Frames(2);
    auto* skill = Skill<EnemyAP>(caster);
    // Nobody in the search box; a ship that arrives in the same frame is not seen until the next.
    EXPECT_FALSE(skill->CanCast());
    // The refusal just above matters to the test: it settles the answer for this frame before the
    // ship arrives.
    AddTarget(3, 1);
    EXPECT_FALSE(skill->CanCast());
    Frames(1);
    EXPECT_TRUE(skill->CanCast());
}

} // namespace
} // namespace zorvan

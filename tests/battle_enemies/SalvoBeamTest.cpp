/*
 * Casts salvo, beam and sweep skills and checks which ships they strike, in which order, how hard
 * and on which frame. Each test records the attack stream from before the cast, then runs just
 * enough frames for the release and what follows it. Several tests move or sink a ship between
 * cast and release, which separates what is fixed at the cast from what is read later.
 */
#include "EnemyFixture.h"
#include "battle/enemies/skills/EnemyBeams.h"
#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/UnitMethods.h"

#include <set>

namespace zorvan {
namespace {

using SalvosAndBeams = EnemyFixture;

/// Frames since `from`, as the timers count them.
int FramesSince(FixedPoint from, FixedPoint at) {
    // Rounding absorbs the small fixed-point error in times that are added up from tenths.
    return ((at - from) / FixedPoint::Tenth).RoundToInt();
}

TEST_F(SalvosAndBeams, ARandomSalvoFiresFromTheReleaseOnAndStopsWithItsOwner) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyRandomShot ReleaseDelay="1" ShootCount="5" ShootInterval="0.5"/>)");
    PlayerLogic* target = AddTarget(1, 1);
    Frames(2);
    auto* skill = Skill<EnemyRandomShot>(caster);
    std::vector<int> shots;
    FixedPoint cast = Now();
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& info) {
        EXPECT_EQ(info->Target, target);
        shots.push_back(FramesSince(cast, Now()));
    });
    skill->Cast();
    // One frame past the third shot. The other two would be due at frames 25 and 30, within the 20
    // frames run after the owner's death.
    RunTo(cast + Frame(21));
    EXPECT_EQ(shots, (std::vector<int>{10, 15, 20}));
    caster->Die(nullptr);
    Frames(20);
    EXPECT_EQ(shots.size(), 3u);
}

TEST_F(SalvosAndBeams, ARandomSalvoWithNoMatchingRuleFiresNothing) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyRandomRapidShot ReleaseDelay="0" ShootCount="3" DamageDelay="0.5">
        <Rules><TargetSelectRule Weight="1" Type="64"/></Rules></EnemyRandomRapidShot>)");
    // A ship stands in plain reach, so the silence is due to the rule that matches no one and not
    // to an empty field.
    AddTarget(1, 1);
    Frames(2);
    int shots = 0;
    Skill<EnemyRandomRapidShot>(caster)->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr&) { ++shots; });
    Skill<EnemyRandomRapidShot>(caster)->Cast();
    Frames(10);
    EXPECT_EQ(shots, 0);
}

TEST_F(SalvosAndBeams, TheBarrageTakesTheNearestBusiestStripInTheOwnersRowFirst) {
    UnitLogic* caster = AddCaster(6, 0, R"(<EnemyAP ReleaseDelay="1"/>)");
    PlayerLogic* ahead = AddTarget(3, 0);
    // A strip in row 1 would catch just as many ships. The tie has to go to the caster's own row
    // 0.
    PlayerLogic* aside = AddTarget(3, 1);
    Frames(2);
    auto* skill = Skill<EnemyAP>(caster);
    ASSERT_TRUE(skill->CanCast());
    std::vector<UnitLogic*> hit;
    std::vector<bool> shells;
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& info) {
        hit.push_back(info->Target);
        // Half of the gun power of 100, so 50 a hit. The ship is hit twice.
        EXPECT_EQ(info->Power, FixedPoint(GunPower) / FixedPoint(2));
    });
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr& b) { shells.push_back(b->AttackInfo->IsHit); });
    skill->Cast();
    // Centre two ahead in row 0: the strip covers columns 5 to 3 and the ship three ahead is in its far cell.
    EXPECT_EQ(skill->TargetPos(), FixedVector(4, 0, 0));
    Frames(11);
    EXPECT_EQ(hit, (std::vector<UnitLogic*>{ahead, ahead}));
    // Six shells cover the three cells, two to each and the nearest first. The four for columns 5
    // and 4 meet nobody, and the two for column 3 hit.
    EXPECT_EQ(shells, (std::vector<bool>{false, false, false, false, true, true}));
    (void)aside;
}

TEST_F(SalvosAndBeams, TheChargeBeamTicksFromTheChargeUntilTheRelease) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyChargeBeam/>)");
    PlayerLogic* target = AddTarget(2, 1);
    Frames(2);
    auto* skill = Skill<EnemyChargeBeam>(caster);
    std::vector<int> ticks;
    FixedPoint cast = Now();
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& info) {
        EXPECT_EQ(info->Target, target);
        ticks.push_back(FramesSince(cast, Now()));
    });
    skill->Cast();
    // The beam stays where it was cast.
    caster->SetPos({6, 0, 0});
    Frames(60);
    // Ten ticks, one every second frame. They still strike the ship in row 1 although the caster
    // has moved to row 0.
    EXPECT_EQ(ticks, (std::vector<int>{25, 27, 29, 31, 33, 35, 37, 39, 41, 43}));
}

TEST_F(SalvosAndBeams, PenetrationHitsTheNearestFirstAndWeakensFromTargetToTarget) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyPenetration ReleaseDelay="0.5" PenetrationMultiplier="0.8"/>)");
    // The ships are added out of order, so that hitting them in the order they joined cannot pass
    // for nearest first. The fourth, in row 0, lies off the line and must not be hit.
    PlayerLogic* far = AddTarget(1, 1);
    PlayerLogic* near = AddTarget(4, 1);
    PlayerLogic* middle = AddTarget(2, 1);
    AddTarget(4, 0);
    Frames(2);
    auto* skill = Skill<EnemyPenetration>(caster);
    FixedPoint p = caster->AttackSnapshot(DamageType::ExLargeAP)->Power;
    std::vector<AttackInfoPtr> attacks;
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& info) { attacks.push_back(info); });
    skill->Cast();
    Frames(6);
    ASSERT_EQ(attacks.size(), 3u);
    const UnitLogic* order[] = {near, middle, far};
    // The first target takes one and a half times the snapshot's power, and each further one 0.8
    // of the one before: 1.5, 1.2 and 0.96 times p.
    FixedPoint power = p * FixedPoint(3) / FixedPoint(2);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(attacks[i]->Target, order[i]) << i;
        EXPECT_EQ(attacks[i]->OriginPower, power) << i;
        // The delays are 0.2, 0.3 and 0.4 s. The base is written as two divided by ten because two
        // fixed-point tenths come out slightly larger.
        EXPECT_EQ(attacks[i]->Delay, FixedPoint(2) / FixedPoint(10) + FixedPoint::Tenth * FixedPoint(int(i))) << i;
        power = power * *FixedPoint::Parse("0.8");
    }
}

TEST_F(SalvosAndBeams, TheLaserSweepsTheWarnedRowAsItStandsAtTheRelease) {
    UnitLogic* caster = AddCaster(6, 1, R"(<LaserSweep/>)");
    // One ship to a row, so the index in this array is also the row.
    PlayerLogic* rows[] = {AddTarget(1, 0), AddTarget(1, 1), AddTarget(1, 2)};
    Frames(2);
    auto* skill = Skill<LaserSweep>(caster);
    std::optional<FixedVector> warned;
    std::vector<UnitLogic*> hit;
    // The cast event carries the warned position; std::get throws if it holds another kind of
    // value.
    skill->ObserveCast().Subscribe([&](const SkillEventValue& v) { warned = std::get<FixedVector>(v); });
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& info) {
        hit.push_back(info->Target);
        EXPECT_EQ(info->DamageType, DamageType::Special);
    });
    skill->Cast();
    ASSERT_TRUE(warned);
    int row = warned->z.ToInt();
    // The warned row's ship slips out and its neighbour slips in.
    PlayerLogic* leaving = rows[row];
    // Works for whichever row was warned. With row 0, ship 0 leaves for row 2 and ship 1 enters
    // row 0, so only ship 1 may be hit.
    PlayerLogic* entering = rows[(row + 1) % 3];
    leaving->SetPos({1, 0, FixedPoint((row + 2) % 3)});
    entering->SetPos({2, 0, FixedPoint(row)});
    Frames(31);
    EXPECT_EQ(hit, std::vector<UnitLogic*>{entering});
}

} // namespace
} // namespace zorvan

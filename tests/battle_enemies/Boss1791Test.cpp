/*
 * Plays two enemy skills in a running battle and compares where and when their effects land with
 * exact cells and frame times. The boss test puts the rows and skill assets in place first and
 * spawns the unit last, then records the skill's streams with their times while frames run. The
 * dash and its row are not fixed in advance, so the expectations are built from what the boss was
 * seen to do.
 */
#include "battle/enemies/skills/Boss1791.h"

#include "EnemyFixture.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/units/UnitAddon.h"

namespace zorvan {
namespace {

class Boss1791Test : public EnemyFixture {
protected:
    /// Boss 1791 at (6, 1) with this main skill and a summon of one escort.
    UnitLogic* AddBoss(const std::string& mainSkill) {
        // Enemy 90 is the escort that the summon entry below refers to by its DataId.
        MemoryMaster::Put(rows.Enemies, EnemyRow(90, ShipType::DD, ArmorType::Light, 1000));
        Enemy row = EnemyRow(60, ShipType::BB, ArmorType::Heavy, 1000000);
        row.EnemyType = EnemyType::Boss;
        row.GunPower = GunPower;
        row.Addon = "Boss1791";
        row.ActiveSkill1 = 700;
        row.ActiveSkill2 = 701;
        // These keys match ActiveSkill1 and ActiveSkill2 of the row. The main skill ends up at
        // index 0 and the summon at index 1, where the test looks them up.
        Session().Assets.EnemySkills[700] = Read<SkillLogic>(mainSkill);
        Session().Assets.EnemySkills[701] = Read<SkillLogic>(R"(<SummonEnemy InitialCooldown="0">
            <option LimitAlive="0"/><infoList><Entry DataId="90"/></infoList></SummonEnemy>)");
        Session().Assets.Addons["Boss1791"] = Read<UnitAddon>(R"(<Boss1791/>)");
        MemoryMaster::Put(rows.Enemies, row);
        return AddEnemy(60, 6, 1);
    }
};

TEST_F(Boss1791Test, DashesToAnotherRowLeavesEscortsAndBombsItsNewRow) {
    UnitLogic* boss = AddBoss(R"(<Skill179101 InitialCooldown="1" DefaultCooldown="60"/>)");
    // The boss starts in row 1, so a ship in each of the other rows gives the bomb run someone to
    // find whichever row it picks.
    AddTarget(2, 0);
    AddTarget(2, 2);
    Frames(1);
    auto* skill = Skill<Skill179101>(boss);
    auto* summon = dynamic_cast<SummonEnemy*>(boss->ActiveSkills.at(1).get());
    ASSERT_TRUE(skill && summon);
    std::optional<FixedPoint> dashed;
    std::vector<std::pair<FixedPoint, FixedVector>> escorts;
    std::vector<FixedPoint> casts;
    std::vector<std::pair<FixedPoint, Skill179101::Bombing>> bombs;
    summon->ObserveTarget(0).Subscribe([&](UnitLogic* u) { escorts.push_back({Now(), u->Pos()}); });
    skill->ObserveCast().Subscribe([&](const SkillEventValue&) { casts.push_back(Now()); });
    skill->ObserveBombing().Subscribe([&](const Skill179101::Bombing& b) { bombs.push_back({Now(), b}); });
    // Steps one frame at a time so that the recorded moment is the very frame in which the target
    // position appears.
    for (int i = 0; i < 400 && !dashed; ++i) {
        Frames(1);
        if (boss->TargetPos) {
            dashed = Now();
        }
    }
    ASSERT_TRUE(dashed);
    // Copied out here, because the frames run below may change or clear the optional.
    FixedVector to = *boss->TargetPos;
    EXPECT_GE(to.x, FixedPoint(5));
    EXPECT_LE(to.x, FixedPoint(7));
    EXPECT_NE(to.z, FixedPoint(1));
    EXPECT_TRUE(boss->IsAttackPaused());
    Frames(300);
    // The escort comes half a second after the dash began (and its one-frame release), on the cell left.
    ASSERT_FALSE(escorts.empty());
    EXPECT_EQ(escorts[0].second, FixedVector(6, 0, 1));
    EXPECT_EQ(escorts[0].first, *dashed + Frame(6));
    ASSERT_GE(casts.size(), 1u);
    ASSERT_LE(casts.size(), 3u);
    ASSERT_EQ(bombs.size(), 5 * casts.size());
    FixedPoint row = to.z;
    for (int k = 0; k < 5; ++k) {
        // The run goes from column 4 down to column 0, one cell a frame, starting 40 frames after
        // the cast. Bomb 2 therefore falls on column 2, where the targets were placed.
        EXPECT_EQ(bombs[k].second.Pos, FixedVector(4 - k, 0, row)) << k;
        EXPECT_EQ(bombs[k].first, casts[0] + Frame(40 + k)) << k;
    }
    // The run finds the ship parked in its row.
    EXPECT_EQ(bombs[2].second.Count, 1);
    EXPECT_EQ(skill->Row(), boss->Pos().z.RoundToInt());
    EXPECT_EQ(Skill<Skill179101>(boss)->IsCasting(), false);
    EXPECT_FALSE(boss->IsAttackPaused());
}

TEST_F(Boss1791Test, TheMissileCrossStrikesAroundTheCentreInThreeSteps) {
    UnitLogic* caster = AddCaster(6, 1, R"(<Skill179301 InitialCooldown="0" ReleaseDelay="1"/>)");
    AddTarget(3, 1);
    Frames(2);
    auto* skill = Skill<Skill179301>(caster);
    ASSERT_TRUE(skill->CanCast());
    std::vector<FixedVector> launches;
    skill->ObserveLaunch().Subscribe([&](const Skill179301::Launch& l) { launches.push_back(l.Pos); });
    skill->Cast();
    EXPECT_EQ(skill->Center(), FixedVector(3, 0, 1));
    // The release delay takes ten of these frames, which leaves five for the launches.
    Frames(15);
    // Order and repeats both count. In pairs the list reads (4, 1) with (3, 0), the centre twice,
    // then (2, 1) with (3, 2).
    const std::vector<FixedVector> expected = {{4, 0, 1}, {3, 0, 0}, {3, 0, 1}, {3, 0, 1}, {2, 0, 1}, {3, 0, 2}};
    EXPECT_EQ(launches, expected);
}

} // namespace
} // namespace zorvan

/*
 * Runs boss timelines, the body change of Boss1891 and its summoning skill frame by frame, and
 * checks when and where their effects appear. Most tests write an add-on or skill as XML, let the
 * fixture register the boss and advance time with Frames. The body change test instead starts a
 * full session from a battle config, because it also checks how the battle goes on and ends. A
 * frame is a tenth of a second, so waits and delays in the XML turn into frame counts ten times as
 * large.
 */
#include "BossFixture.h"
#include "battle/enemies/bosses/Boss1891.h"
#include "battle/enemies/bosses/Boss1891Summon.h"
#include "battle/enemies/bosses/EnemyTimeline.h"

namespace zorvan {
namespace {

class BossTimelines : public BossFixture {};

TEST_F(BossTimelines, StepsRunOncePerFrameAndWaitAfterSuccess) {
    UnitLogic* boss = AddBoss(R"(<EnemyTimeline><Actions>
        <AddonTimelineAction Type="Skill_1" Wait="2"/></Actions></EnemyTimeline>)");
    // The step succeeds in frames 1, 21 and 41; the next would come in frame 61, so 45 frames hold
    // exactly three casts.
    Frames(45);
    // The first step in the frame after registration, then every 2 s.
    EXPECT_EQ(Skill(boss)->casts, (std::vector<FixedPoint>{Time(1), Time(21), Time(41)}));
}

TEST_F(BossTimelines, AFailedStepIsSkippedUnlessItRetries) {
    for (bool retry : {false, true}) {
        session.reset();
        // The initial cooldown of 1 s makes the first attempts fail. It has to be stored after the
        // reset, since the assets belong to the session, and before AddBoss, which would otherwise
        // put in a skill that is ready at once.
        UseSkill(1, 0);
        UnitLogic* boss = AddBoss(fmt::format(R"(<EnemyTimeline><Actions>
            <AddonTimelineAction Type="Skill_1" RetryIfFailed="{}"/>
            <AddonTimelineAction Type="Move" BoundMin="4, 2" BoundMax="4, 2" Wait="100"/></Actions></EnemyTimeline>)",
                                              retry));
        Frames(3);
        // Skipped, the skill costs one frame and the move comes next; retried, the timeline waits on the skill.
        EXPECT_EQ(boss->TargetPos.has_value(), !retry) << retry;
        // After 13 frames the cooldown is over, so the retried skill has been cast once and the
        // move has followed. In the other pass the move's wait of 100 s keeps the timeline from
        // coming round to the skill again.
        Frames(10);
        EXPECT_EQ(Skill(boss)->casts.size(), retry ? 1u : 0u) << retry;
        EXPECT_EQ(boss->TargetPos, FixedVector(4, 0, 2)) << retry;
    }
}

TEST_F(BossTimelines, TheTimelineEndsWithItsUnit) {
    auto boss = AddBoss(R"(<EnemyTimeline><Actions><AddonTimelineAction Type="Skill_1"/></Actions></EnemyTimeline>)");
    Frames(3);
    // Counted before the blow, so that a cast in any of the five frames after it would show.
    size_t casts = Skill(boss)->casts.size();
    Hit(boss);
    Frames(5);
    EXPECT_EQ(Skill(boss)->casts.size(), casts);
}

TEST_F(BossTimelines, TheBodyChangeStopsTheHitAtItsRatioAndTheBossFollowsTheNewBody) {
    MemoryMaster::Put(rows.Ships, ShipRow(ShipId, ShipType::BB));
    game->PlayerDeck.push_back(Unit(ShipId, 0, 1, 1000000));
    // Stored directly instead of through AddBoss, because here the scenario creates the boss.
    Session().Assets.Addons["Boss"] = Asset<UnitAddon>(fmt::format(R"(<Boss1891><BodyChange HpRatio="0.5" EnemyId="{}"
        RegisterDelay="1" SpawnDelay="0.5" ChangeMotion="change"/></Boss1891>)",
                                                                   BodyId));
    UseSkill(100, 100);
    auto config = std::make_shared<BattleConfig>();
    // Matches the id of the command below, not the enemy row, which is 1891.
    config->bossId = 1;
    BattleConfig::Command command;
    command.id = 1;
    command.enemyId = BossId;
    command.initPosX = 6;
    command.initPosY = 1;
    command.HPRatio = 1;
    command.ATKRatio = 1;
    config->scenario.push_back(command);
    config->maxEnemyNum = 5;
    Session().Assets.BattleConfig = config;
    Session().Start();
    for (int i = 0; i < 40 && Manager().EnemyUnits.empty(); ++i) {
        Session().Step();
    }
    ASSERT_EQ(Manager().EnemyUnits.size(), 1u);
    UnitLogic* boss = Manager().EnemyUnits.begin()->second;
    ASSERT_EQ(Manager().BossUnitId, boss->UnitId);
    // At 60 % the boss has 6000 of 10000 HP; the blow is far larger, yet must leave 5000.
    boss->Status->SetHpRatio(FixedPoint(6) / FixedPoint(10));
    Hit(boss);
    EXPECT_EQ(boss->Status->HpRatio(), FixedPoint::Half);
    EXPECT_TRUE(boss->IsDisposed());
    // The boss id has to pass to the new body within the hit itself, before another frame runs,
    // and the battle must not count the old boss's end as a win.
    EXPECT_NE(Manager().BossUnitId, boss->UnitId);
    // 30 frames are 3 s, twice the 1.5 s that both delays of the body change add up to.
    for (int i = 0; i < 30; ++i) {
        Session().Step();
    }
    EXPECT_FALSE(Session().Finished());
    ASSERT_EQ(Manager().EnemyUnits.size(), 1u);
    UnitLogic* body = Manager().EnemyUnits.begin()->second;
    EXPECT_EQ(body->UnitId, Manager().BossUnitId);
    // Enemy rows of the fixture carry 9000 plus their id as ship id, so this tells the new body
    // from the old boss.
    EXPECT_EQ(body->Status->ShipId, 9000 + BodyId);
    EXPECT_EQ(body->Pos(), boss->Pos());
    Hit(body);
    for (int i = 0; i < 3; ++i) {
        Session().Step();
    }
    EXPECT_TRUE(Session().Finished());
    EXPECT_EQ(Manager().GameResult, GameResult::Win);
}

TEST_F(BossTimelines, ABodyChangeToAMissingEnemyIsLoggedAndLeavesTheBossMortal) {
    // No row has the id 1999. The add-on logs this once and sets no floor at half HP, so the blow
    // takes everything.
    expectedErrors = 1;
    UnitLogic* boss = AddBoss(R"(<Boss1891><BodyChange HpRatio="0.5" EnemyId="1999"/></Boss1891>)");
    Frames(1);
    Hit(boss);
    EXPECT_EQ(boss->Status->Hp.Value(), FixedPoint::Zero);
}

TEST_F(BossTimelines, SummonsFillTheBossColumnRowByRowAndRegisterOnBattleTime) {
    auto summon = Asset<SkillLogic>(fmt::format(R"(<Boss1891Summon InitialCooldown="0" DefaultCooldown="0"
        ReleaseDelay="0.1" SummonIfLessThan="0" CountPerCast="3, 3"><InfoList><SummonInfo DataId="{}"/></InfoList></Boss1891Summon>)",
                                                EscortId));
    Session().Assets.EnemySkills[SkillId] = summon;
    UnitLogic* boss = AddBoss(R"(<EnemyTimeline/>)", 6, 1);
    Frames(1);
    ASSERT_TRUE(SkillEnumClass::TryCast(*boss, SkillEnum::ActiveSkill1));
    // One frame is the release delay of 0.1 s; the summons now exist but are still spawning.
    Frames(1);
    std::vector<FixedVector> cells;
    for (const auto& [id, unit] : Manager().SpawningEnemies) {
        cells.push_back(unit->Pos());
    }
    ASSERT_EQ(cells.size(), 3u);
    // From the drawn row on, the boss's own cell is skipped, and the third summon moves one column back.
    int row = cells[0].z.ToInt();
    EXPECT_NE(row, 1);
    std::vector<FixedVector> expected;
    // Drawn row 0 gives (6, 0), then (6, 2) past the boss, then (7, 0). Drawn row 2 gives (6, 2),
    // (6, 0) and (7, 2): the boss's row is skipped before the column moves on, so the third summon
    // does not land on (7, 1).
    for (int k = 0, column = 6; k < 3; ++k) {
        if (column == 6 && row == 1) {
            row = (row + 1) % 3;
        }
        if (k == 2) {
            ++column;
        }
        expected.emplace_back(column, 0, row);
        row = (row + 1) % 3;
    }
    EXPECT_EQ(cells, expected);
    // They register 2 s of battle time later, whatever the views do.
    Frames(19);
    EXPECT_EQ(Manager().EnemyUnits.size(), 1u);
    Frames(1);
    EXPECT_EQ(Manager().EnemyUnits.size(), 4u);
}

TEST_F(BossTimelines, TheSummonCapCountsSpawningEnemies) {
    auto summon = Asset<SkillLogic>(fmt::format(R"(<Boss1891Summon InitialCooldown="0" DefaultCooldown="0"
        ReleaseDelay="0.1" CountPerCast="2, 2"><InfoList><SummonInfo DataId="{}"/></InfoList></Boss1891Summon>)",
                                                EscortId));
    Session().Assets.EnemySkills[SkillId] = summon;
    UnitLogic* boss = AddBoss(R"(<EnemyTimeline/>)", 6, 1);
    AddEnemy(EscortId, 5, 0);
    Frames(1);
    ASSERT_TRUE(SkillEnumClass::TryCast(*boss, SkillEnum::ActiveSkill1));
    Frames(1);
    // The cast asks for two, but the boss and the escort already count, which leaves room for one.
    EXPECT_EQ(Manager().SpawningEnemies.size(), 1u);
    Frames(1);
    // Three on the field, one of them still spawning: no more casts.
    EXPECT_FALSE(SkillEnumClass::TryCast(*boss, SkillEnum::ActiveSkill1));
}

} // namespace
} // namespace zorvan

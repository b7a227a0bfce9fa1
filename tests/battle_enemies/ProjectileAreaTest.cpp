/*
 * Casts projectile, missile, fire and summoning skills and checks what they emit, frame by frame.
 * The usual path is to place a caster and its targets, let a few frames pass, subscribe to the
 * skill's streams, cast, and compare the recorded events after enough frames have run.
 * Subscriptions come before the cast because some events, such as the lock on a target, are raised
 * inside the cast itself. Where cells are not known beforehand, the checks relate the recorded
 * events to each other instead.
 */
#include "EnemyFixture.h"
#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/enemies/skills/EnemyProjectiles.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/Effect.h"
#include "battle/units/GameManager.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitEffect.h"
#include "battle/units/UnitMethods.h"

#include <set>

namespace zorvan {
namespace {

using ProjectilesAndAreas = EnemyFixture;

int FramesSince(FixedPoint from, FixedPoint at) {
    // Battle times are built from a fixed-point tenth that is not exactly 0.1, so dividing by that
    // same tenth and rounding gives back the whole number of frames.
    return ((at - from) / FixedPoint::Tenth).RoundToInt();
}

TEST_F(ProjectilesAndAreas, ColliderWavesVolleyAndWaitInTurnAndTheirLinesPointAhead) {
    UnitLogic* caster = AddCaster(6, 1, R"(<EnemyColliderShot ReleaseDelay="0.5" ShootInterval="0.3">
        <Waves><Wave Count="5" Angle="60" Type="0"/><Wave Count="0" Angle="0" Type="0"/>
               <Wave Count="3" Angle="40" Type="30"/></Waves></EnemyColliderShot>)");
    Frames(2);
    auto* skill = Skill<EnemyColliderShot>(caster);
    std::vector<int> shots;
    // The release comes half a second, or five frames, after the cast, and the shots are counted
    // from there.
    FixedPoint release = Now() + Frame(5);
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr&) { shots.push_back(FramesSince(release, Now())); });
    skill->Cast();
    // The interval of 0.3 s is three frames. The first wave fires its five shots together at 0,
    // the empty wave's turn comes at 3, and the last wave starts at 6 and fires every three
    // frames: 6, 9, 12.
    Frames(20);
    // The empty wave still waits once before the sweep.
    EXPECT_EQ(shots, (std::vector<int>{0, 0, 0, 0, 0, 6, 9, 12}));
    std::vector<LineParam> lines;
    skill->OnLoadSkillRange(lines);
    // Five lines, not the eight shots of all waves together.
    ASSERT_EQ(lines.size(), 5u);
    // Enemies face towards lower columns, so a line that points ahead has a negative x at its end.
    for (const LineParam& line : lines) {
        EXPECT_LT(line.End.x, FixedPoint::Zero);
    }
}

TEST_F(ProjectilesAndAreas, TorpedoesCastOnlyFromTheirColumnsAndTheirLineRunsAhead) {
    struct Case {
        const char* filter;
        int x;
        bool castable;
    };
    // Column 6 satisfies SideOnly and column 4 satisfies Neutral, while None admits no column at
    // all. Column 4 under SideOnly shows that the filter also refuses.
    const Case cases[] = {{"None", 6, false}, {"SideOnly", 6, true}, {"SideOnly", 4, false}, {"Neutral", 4, true}};
    int row = 0;
    for (const Case& c : cases) {
        UnitLogic* caster =
            AddCaster(c.x, row, fmt::format(R"(<EnemyTorpedo PositionFilter="{}" TorpedoCount="1"/>)", c.filter));
        // The target always stands three cells ahead in the caster's own row, so only the column
        // filter can decide the outcome.
        AddTarget(c.x - 3, row);
        row = (row + 1) % 3;
        Frames(2);
        EXPECT_EQ(Skill<EnemyTorpedo>(caster)->CanCast(), c.castable) << c.filter << " at " << c.x;
        // Sinking the caster keeps it out of the cases that follow.
        caster->Die(nullptr);
    }
    UnitLogic* caster =
        AddCaster(6, 2, R"(<EnemyTorpedo PositionFilter="SideOnly" TorpedoCount="1" ReleaseDelay="0"/>)");
    Frames(2);
    auto* skill = Skill<EnemyTorpedo>(caster);
    std::vector<std::shared_ptr<TorpedoLogic>> torpedoes;
    skill->ObserveTorpedo().Subscribe([&](const auto& t) { torpedoes.push_back(t); });
    skill->Cast();
    // A release delay of zero still takes one frame, so the torpedo exists only after this step.
    Frames(1);
    ASSERT_EQ(torpedoes.size(), 1u);
    EXPECT_EQ(torpedoes[0]->Procedure->DamageType(), DamageType::Torpedo);
    std::vector<LineParam> lines;
    skill->OnLoadSkillRange(lines);
    ASSERT_EQ(lines.size(), 1u);
    // The end is an offset from the owner: the full travel distance straight ahead, with no drift
    // to another row.
    EXPECT_EQ(lines[0].End, FixedVector(-skill->TravelDist, 0, 0));
}

TEST_F(ProjectilesAndAreas, TrackingShotsBurnAndHitHarderOnBurningTargets) {
    UnitLogic* caster =
        AddCaster(6, 1, R"(<EnemyTrackingShot ReleaseDelay="1" ShootCount="4" BurnStackBonusFactor="0.1"/>)");
    PlayerLogic* target = AddTarget(3, 1);
    Frames(2);
    auto* skill = Skill<EnemyTrackingShot>(caster);
    std::vector<UnitLogic*> locked;
    std::vector<std::shared_ptr<BulletColliderLogic>> bullets;
    std::vector<AttackInfoPtr> hits;
    skill->ObserveTarget(0).Subscribe([&](UnitLogic* u) { locked.push_back(u); });
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr& b) {
        bullets.push_back(b->Collider);
        // Each bullet carries its own collider logic, so the hits have to be subscribed to as each
        // bullet appears.
        b->ColliderLogic->ObserveAttack().Subscribe([&](const AttackInfoPtr& a) { hits.push_back(a); });
    });
    skill->Cast();
    // Checked before any frame has run: the target is locked by the cast, not by the release.
    EXPECT_EQ(locked, std::vector<UnitLogic*>{target});
    Frames(40);
    ASSERT_EQ(bullets.size(), 4u);
    ASSERT_EQ(hits.size(), 4u);
    // The first hit meets no fire; each later one meets one burn more, as every hit sets one.
    for (size_t i = 0; i < hits.size(); ++i) {
        // With a bonus of 0.1 per burn, the four hits have 1, 1.1, 1.2 and 1.3 times their
        // original power.
        EXPECT_EQ(hits[i]->Power, hits[i]->OriginPower * (FixedPoint::One + FixedPoint::Tenth * FixedPoint(int(i))))
            << i;
    }
}

TEST_F(ProjectilesAndAreas, MissileBarragesGrowAndStrikeTheirCellsThreeSecondsAfterLaunch) {
    UnitLogic* caster = AddCaster(6, 1, R"(<MissileBombing InitialCooldown="0" DefaultCooldown="1"/>)");
    PlayerLogic* target = AddTarget(0, 0);
    Frames(2);
    auto* skill = Skill<MissileBombing>(caster);
    std::vector<std::pair<int, FixedVector>> launches;
    std::vector<std::pair<int, AttackInfoPtr>> strikes;
    FixedPoint cast = Now();
    skill->ObserveLaunch().Subscribe([&](FixedVector cell) { launches.push_back({FramesSince(cast, Now()), cell}); });
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& a) {
        strikes.push_back({FramesSince(cast, Now()), a});
    });
    skill->Cast();
    Frames(60);
    ASSERT_EQ(launches.size(), 5u);
    ASSERT_EQ(strikes.size(), 5u);
    std::set<FixedVector> cells;
    for (size_t i = 0; i < launches.size(); ++i) {
        // The launches fall on frames 8, 11, 14, 17 and 20 after the cast, and the strikes 30
        // frames later, from 38 to 50. The 60 frames run above cover them all.
        EXPECT_EQ(launches[i].first, 5 + 3 * (int(i) + 1)) << i;
        EXPECT_EQ(strikes[i].first, launches[i].first + 30) << i;
        cells.insert(launches[i].second);
        const AttackInfoPtr& a = strikes[i].second;
        EXPECT_EQ(a->TargetPos, launches[i].second);
        // A strike on an empty cell is still reported, but without the target and not as a hit.
        // The check holds whether or not the ship's cell was among those picked.
        EXPECT_EQ(a->IsHit, a->Target == target);
        EXPECT_EQ(a->Target == target, launches[i].second == FixedVector(0, 0, 0));
    }
    // The set drops duplicates, so five entries mean that no cell was picked twice.
    EXPECT_EQ(cells.size(), 5u);
    EXPECT_FALSE(caster->IsAttackPaused());
    launches.clear();
    // One missile more each time, up to ten.
    for (size_t barrage : {6u, 7u, 8u, 9u, 10u, 10u}) {
        launches.clear();
        ASSERT_TRUE(TryCast(skill, false));
        // Ten missiles need 5 + 3 * 10 = 35 frames to launch, so 40 frames hold the largest
        // barrage and also outlast the cooldown of ten. The strikes may still be under way at the
        // next cast, but only launches are counted.
        Frames(40);
        EXPECT_EQ(launches.size(), barrage);
    }
    // Asking for more cells than there are to pick from yields fifteen, not twenty.
    EXPECT_EQ(MissileBombing::Pick(20).size(), 15u);
}

TEST_F(ProjectilesAndAreas, TheFirewallRisesOnTheLockedColumnAndBurnsThoseWhoEnter) {
    UnitLogic* caster = AddCaster(6, 1, R"(<Firewall ReleaseDelay="3"/>)");
    PlayerLogic* locked = AddTarget(2, 0);
    Frames(2);
    auto* skill = Skill<Firewall>(caster);
    // Streams 0 and 1 exist for this skill; a higher index gives an empty observable.
    EXPECT_FALSE(skill->ObserveAttackInfo(2));
    std::vector<UnitLogic*> lockedOn;
    std::vector<FixedVector> walls;
    std::vector<UnitLogic*> fireHits;
    int swings = 0;
    skill->ObserveTarget(0).Subscribe([&](UnitLogic* u) { lockedOn.push_back(u); });
    skill->ObservePosition(0).Subscribe([&](FixedVector p) { walls.push_back(p); });
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr&) { ++swings; });
    skill->ObserveAttackInfo(1).Subscribe([&](const AttackInfoPtr& a) { fireHits.push_back(a->Target); });
    skill->Cast();
    EXPECT_EQ(lockedOn, std::vector<UnitLogic*>{locked});
    // It moves before the wall: the wall goes where it stands.
    locked->SetPos({1, 0, 2});
    FixedPoint cast = Now();
    RunTo(cast + Frame(40));
    // The wall's hits arrive on stream 1, so stream 0 stays silent throughout.
    EXPECT_EQ(swings, 0);
    // The wall takes the ship's new column 1 but stands in the middle row, not in her row 2, since
    // by default it spans all rows.
    ASSERT_EQ(walls, std::vector<FixedVector>{FixedVector(1, 0, 1)});
    EXPECT_EQ(fireHits, std::vector<UnitLogic*>{locked});
    int lockedBurns = 0;
    locked->Effect->ObserveStartAndUpdate().Subscribe(
        [&](const std::shared_ptr<Effect>& e) { lockedBurns += e->EffectGroup == EffectGroup::Burning ? 1 : 0; });
    // A ship that sails in later is not struck by the wall but is set on fire by its ticks.
    PlayerLogic* late = AddTarget(1, 0);
    int burns = 0;
    late->Effect->ObserveStartAndUpdate().Subscribe(
        [&](const std::shared_ptr<Effect>& e) { burns += e->EffectGroup == EffectGroup::Burning ? 1 : 0; });
    Frames(420);
    EXPECT_EQ(fireHits.size(), 1u);
    // A chance every half second for 40 s, the last on the wall's final moment.
    EXPECT_EQ(lockedBurns, 80);
    EXPECT_EQ(burns, 80);
    // At one tick every five frames, the 20 frames below would bring four more burns if the fire
    // were still alive.
    int total = burns;
    Frames(20);
    EXPECT_EQ(burns, total);
}

TEST_F(ProjectilesAndAreas, TheFirewallOnOneCellStrikesOnlyThatCell) {
    UnitLogic* caster = AddCaster(6, 1, R"(<Firewall ReleaseDelay="1" FireAllLines="false"/>)");
    // Both ships share column 2, so a wall across all rows would strike them both.
    AddTarget(2, 0);
    AddTarget(2, 1);
    Frames(2);
    auto* skill = Skill<Firewall>(caster);
    std::vector<FixedVector> walls;
    std::vector<UnitLogic*> fireHits;
    skill->ObservePosition(0).Subscribe([&](FixedVector p) { walls.push_back(p); });
    skill->ObserveAttackInfo(1).Subscribe([&](const AttackInfoPtr& a) { fireHits.push_back(a->Target); });
    skill->Cast();
    Frames(25);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(walls[0].x, FixedPoint(2));
    // Whichever ship it locked on, only her cell burns, not her neighbour's in the same column.
    ASSERT_EQ(fireHits.size(), 1u);
    EXPECT_EQ(walls[0].z, fireHits[0]->Pos().z);
}

TEST_F(ProjectilesAndAreas, SummonsGoRoundTheListWithinTheirLimits) {
    MemoryMaster::Put(rows.Enemies, EnemyRow(90, ShipType::DD, ArmorType::Light, 1000));
    // LimitAlive 0 sets no limit, as three escorts may live at once here. Only the total of four
    // holds the skill back.
    UnitLogic* caster = AddCaster(7, 1, R"(<SummonEnemy InitialCooldown="0" DefaultCooldown="1">
        <option LimitAlive="0" LimitSummonTotal="4"/>
        <infoList><Entry DataId="90" X="5" Z="0"/><Entry DataId="90" X="5" Z="1"/><Entry DataId="90" X="5" Z="2"/></infoList>
      </SummonEnemy>)");
    Frames(2);
    auto* skill = Skill<SummonEnemy>(caster);
    std::vector<UnitLogic*> summoned;
    skill->ObserveTarget(0).Subscribe([&](UnitLogic* u) { summoned.push_back(u); });
    ASSERT_TRUE(skill->CanCast());
    skill->Cast();
    Frames(2);
    EXPECT_EQ(summoned.size(), 3u);
    EXPECT_EQ(skill->AliveCount(), 3);
    RunTo(Now() + Frame(20));
    ASSERT_TRUE(TryCast(skill, false));
    Frames(2);
    // The first cast used all three entries. The second has room for one more under the total and
    // begins again at the head of the list, at (5, 0).
    EXPECT_EQ(summoned.size(), 4u);
    EXPECT_EQ(summoned[3]->Pos(), FixedVector(5, 0, 0));
    // Outlasts the cooldown of ten frames, so the refusal below comes from the exhausted total.
    Frames(20);
    EXPECT_FALSE(skill->CanCast());
    // A death lowers the living from four to three but gives nothing back to the total, which
    // stays at four.
    summoned[0]->Die(nullptr);
    EXPECT_EQ(skill->AliveCount(), 3);
    EXPECT_EQ(skill->TotalCount(), 4);
}

TEST_F(ProjectilesAndAreas, NoSummonWhileTheFieldIsFull) {
    MemoryMaster::Put(rows.Enemies, EnemyRow(90, ShipType::DD, ArmorType::Light, 1000));
    UnitLogic* caster = AddCaster(7, 1, R"(<SummonEnemy InitialCooldown="0">
        <option LimitAlive="2"/><infoList><Entry DataId="90"/></infoList></SummonEnemy>)");
    // The skill did not summon this ship, yet she counts. Together with the caster she makes the
    // two living enemies that reach LimitAlive.
    AddEnemy(90, 6, 0);
    Frames(2);
    EXPECT_EQ(GameManager::AliveEnemyCount(), 2);
    EXPECT_FALSE(Skill<SummonEnemy>(caster)->CanCast());
}

} // namespace
} // namespace zorvan

/*
 * Checks skills whose shots travel or come in sequence: shell waves, torpedoes, carrier aircraft
 * and combos of several skills. Each test reads its skill from XML, subscribes to the subjects
 * that announce shells, torpedoes, planes or attacks, casts, and steps frames while the callbacks
 * collect what was launched and when. Two clocks are in use: LsManager::FrameTime() is battle
 * time, which stops during a cut-in, and Clock.FramesPlayed() also counts the held frames.
 * Callbacks often copy values at launch, because a shot changes as it flies.
 */
#include "SkillFixture.h"
#include "battle/skills/CarrierSkills.h"
#include "battle/skills/ColliderShoot.h"
#include "battle/skills/ComboActiveSkill.h"
#include "battle/skills/TorpedoSkill.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitMethods.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zorvan {
namespace {

using ShotSkills = SkillFixture;

/// Whether a unit direction points at `degrees` from +x towards +z.
::testing::AssertionResult Heads(FixedVector direction, int degrees) {
    double radians = degrees * 3.14159265358979 / 180;
    // Both components are compared with those of a unit vector, so a direction of the wrong length
    // fails too. The tolerance absorbs fixed-point rounding.
    if (std::abs(direction.x.ToDouble() - std::cos(radians)) < 1e-6 &&
        std::abs(direction.z.ToDouble() - std::sin(radians)) < 1e-6) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << fmt::format("{} is not {} degrees", direction, degrees);
}

TEST_F(ShotSkills, ColliderWavesFanOutAtOnceOrOneByOne) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<ColliderShoot InitialCooldown="0" ShootInterval="0.3">
        <Waves><Wave Count="5" Angle="60" Type="0"/><Wave Count="3" Angle="40" Type="30"/></Waves>
      </ColliderShoot>)");
    Frames(1);
    auto* skill = Active<ColliderShoot>(ship);
    std::vector<std::pair<FixedPoint, FixedVector>> shells;
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr& b) {
        shells.push_back({LsManager::FrameTime(), b->ColliderLogic->Direction});
    });
    FixedPoint cast = LsManager::FrameTime();
    skill->Cast();
    Frames(12);
    ASSERT_EQ(shells.size(), 8u);
    // A wave's angle is its whole width: 5 shells over 60 degrees stand 60 / 4 = 15 apart from -30
    // to 30, and 3 over 40 stand 20 apart. Type 30 starts at the top, so its angles fall.
    const int degrees[] = {-30, -15, 0, 15, 30, 20, 0, -20};
    // The spread wave at once, then one shell of the top-down wave every pause of exactly three frames.
    const int frames[] = {0, 0, 0, 0, 0, 3, 6, 9};
    for (size_t i = 0; i < shells.size(); ++i) {
        EXPECT_TRUE(Heads(shells[i].second, degrees[i])) << i;
        EXPECT_EQ(shells[i].first, cast + FixedPoint(frames[i]) * FixedPoint::Tenth) << i;
    }
}

TEST_F(ShotSkills, TheDefaultWavesStrikeOnlyTheFirstShipInTheirWay) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<ColliderShoot InitialCooldown="0"/>)");
    UnitLogic* front = AddEnemy(EnemyId, 3, 1);
    UnitLogic* behind = AddEnemy(EnemyId, 4, 1);
    Frames(1);
    auto* skill = Active<ColliderShoot>(ship);
    // Keyed by battle time, the map groups shells launched in the same frame and keeps the waves
    // in the order they were fired.
    std::map<FixedPoint, int> waves;
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr&) { ++waves[LsManager::FrameTime()]; });
    std::map<UnitLogic*, int> struck;
    for (UnitLogic* enemy : {front, behind}) {
        // The ship's gun fires high explosive; the skill's shells are armour piercing.
        enemy->TakeDamageSubject.Subscribe([&struck, enemy](const DamageInfoPtr& d) {
            // Other damage adds 0 instead of being left out, so the gun's own hits cannot raise
            // the count.
            struck[enemy] += d->DamageType() == DamageType::ExLargeAP ? 1 : 0;
        });
    }
    skill->Cast();
    Frames(20);
    std::vector<int> counts;
    for (auto [time, count] : waves) {
        counts.push_back(count);
    }
    // Without a Waves element the skill brings its own three waves.
    EXPECT_EQ(counts, (std::vector<int>{5, 4, 5}));
    // The middle shells of each wave meet the front ship and end there.
    EXPECT_GE(struck[front], 3);
    // This ship stands in the same row, straight behind the front one, so a shell that went
    // through would reach it.
    EXPECT_EQ(struck[behind], 0);
}

TEST_F(ShotSkills, RandomWavesStayInsideTheirFanAndBottomUpRisesOneByOne) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<ColliderShoot InitialCooldown="0">
        <Waves><Wave Count="4" Angle="40" Type="10"/><Wave Count="3" Angle="30" Type="20"/>
               <Wave Count="3" Angle="40" Type="31"/></Waves>
      </ColliderShoot>)");
    Frames(1);
    auto* skill = Active<ColliderShoot>(ship);
    std::vector<std::pair<int, FixedVector>> shells;
    FixedPoint cast = LsManager::FrameTime();
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr& b) {
        shells.push_back(
            {((LsManager::FrameTime() - cast) / FixedPoint::Tenth).RoundToInt(), b->ColliderLogic->Direction});
    });
    skill->Cast();
    Frames(12);
    ASSERT_EQ(shells.size(), 10u);
    // Four at random at once and a pause, three at random one per pause, then the sweep from the bottom up.
    const int frames[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6};
    // A random shell may lie up to half the wave's angle to either side: 40 / 2 = 20 for the first
    // four, 30 / 2 = 15 for the next three. The last three follow a fixed sweep and are checked
    // exactly below.
    const double half[] = {20, 20, 20, 20, 15, 15, 15};
    for (size_t i = 0; i < shells.size(); ++i) {
        EXPECT_EQ(shells[i].first, frames[i]) << i;
        if (i < 7) {
            FixedVector d = shells[i].second;
            double degrees = std::atan2(d.z.ToDouble(), d.x.ToDouble()) * 180 / 3.14159265358979;
            EXPECT_LE(std::abs(degrees), half[i] + 1e-4) << i;
        }
    }
    EXPECT_NE(shells[0].second, shells[1].second);
    EXPECT_TRUE(Heads(shells[7].second, -20));
    EXPECT_TRUE(Heads(shells[8].second, 0));
    EXPECT_TRUE(Heads(shells[9].second, 20));
    // The preview of a random first wave shows its shells spread evenly.
    std::vector<LineParam> lines;
    skill->OnLoadSkillRange(lines);
    ASSERT_EQ(lines.size(), 4u);
    // A preview line ends at its direction times the travel distance, so the division gives back
    // the unit vector that Heads expects.
    EXPECT_TRUE(Heads(lines.front().End / skill->BulletTravelDist, -20));
    EXPECT_TRUE(Heads(lines.back().End / skill->BulletTravelDist, 20));
}

TEST_F(ShotSkills, TorpedoFansAndLanes) {
    PlayerLogic* spread = AddSkillShip(0, 1, R"(<SpreadTorpedo InitialCooldown="0"/>)");
    // The second ship stands in row 0, so the z of its lanes is directly their offset from the
    // ship.
    PlayerLogic* parallel = AddSkillShip(1, 0, R"(<ParallelTorpedo InitialCooldown="0"/>)");
    Frames(1);
    std::vector<std::shared_ptr<TorpedoLogic>> fan;
    std::vector<std::shared_ptr<TorpedoLogic>> lanes;
    Active<SpreadTorpedo>(spread)->ObserveTorpedo().Subscribe([&](const auto& t) { fan.push_back(t); });
    Active<ParallelTorpedo>(parallel)->ObserveTorpedo().Subscribe([&](const auto& t) { lanes.push_back(t); });
    // No frame runs after the two casts, so positions and directions are checked as they were at
    // launch.
    Active<SpreadTorpedo>(spread)->Cast();
    Active<ParallelTorpedo>(parallel)->Cast();
    ASSERT_EQ(fan.size(), 3u);
    ASSERT_EQ(lanes.size(), 3u);
    const int degrees[] = {-30, 0, 30};
    // The lanes lie a quarter of a cell apart: -0.25, 0 and 0.25.
    const FixedPoint across[] = {-FixedPoint::Half / 2, 0, FixedPoint::Half / 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Heads(fan[i]->Direction, degrees[i])) << i;
        EXPECT_EQ(lanes[i]->Pos().z, across[i]) << i;
        EXPECT_EQ(fan[i]->Procedure->Power(), spread->Status->TorpedoPower->Final());
    }
}

TEST_F(ShotSkills, AnAirStrikeWithNoEnemyFliesToTheBoxCentreOutsideTheRegistry) {
    PlayerLogic* carrier = AddSkillShip(0, 1, R"(<CVAirStrikeBombing InitialCooldown="0"/>)", {}, ShipType::CV);
    Frames(1);
    auto* skill = Active<CVAirStrikeBombing>(carrier);
    std::vector<std::shared_ptr<AircraftLogic>> planes;
    std::vector<UnitLogic*> targets;
    std::vector<int> holds;
    carrier->AircraftSubject.Subscribe([&](const auto& a) { planes.push_back(a); });
    // A target is announced even when there is none, as a null pointer. The frame noted with it
    // marks the start of a plane's hold.
    skill->ObserveTarget(0).Subscribe([&](UnitLogic* t) {
        targets.push_back(t);
        holds.push_back(Session().Clock.FramesPlayed());
    });
    skill->Cast();
    // A plane dives when its last waypoint is added; it passes the box's centre within half of the cell it flies
    // in a frame.
    FixedVector centre = skill->Clamper.GetWorldCollider(*carrier).Pos();
    // These lists run parallel to planes, with one entry per plane at the same index.
    std::vector<size_t> waypoints;
    std::vector<int> dives;
    std::vector<double> nearest;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        // Planes may still be launched while the loop runs. A new one starts with no waypoints and
        // a distance of 100, far above any it can keep, while earlier entries stay as they are.
        waypoints.resize(planes.size(), 0);
        nearest.resize(planes.size(), 100);
        for (size_t i = 0; i < planes.size(); ++i) {
            size_t count = planes[i]->WaypointList.size();
            // Growth from zero is the plane's first route and not a dive; only waypoints added
            // later count.
            if (count > waypoints[i] && waypoints[i] != 0) {
                dives.push_back(Session().Clock.FramesPlayed());
            }
            waypoints[i] = count;
            FixedVector d = planes[i]->Pos - centre;
            nearest[i] = std::min(nearest[i], std::hypot(d.x.ToDouble(), d.z.ToDouble()));
        }
    }
    EXPECT_EQ(planes.size(), 6u);
    EXPECT_EQ(targets, std::vector<UnitLogic*>(6, nullptr));
    EXPECT_EQ(Manager().AllAircrafts.Count(), 0u);
    // Each holds at its spot for half a second; the plane moves before the timer in each frame, so it takes up
    // the dive one frame after its spot lets it go.
    ASSERT_EQ(dives.size(), 6u);
    std::sort(dives.begin(), dives.end());
    for (size_t i = 0; i < 6; ++i) {
        // Half a second is 5 frames, and the step from timer to movement adds 1.
        EXPECT_EQ(dives[i] - holds[i], 6) << i;
        EXPECT_LT(nearest[i], 0.5) << i;
    }
}

TEST_F(ShotSkills, ThreeTorpedoBombersDropThreeTorpedoesEach) {
    // Stored under the fixture's bomber id before the carrier is added, so that the carrier flies
    // torpedo bombers instead of dive bombers.
    MemoryMaster::Put(rows.Equipments,
                      WeaponRow(BomberId, DamageType::TorpedoBomber, ShootRangeType::VeryLong, 1000, 100000, 3, 2000));
    PlayerLogic* carrier = AddSkillShip(0, 1, R"(<CVSpreadTorpedo InitialCooldown="0"/>)", {}, ShipType::CV);
    Frames(1);
    auto* skill = Active<CVSpreadTorpedo>(carrier);
    // The reach of columns 3 to 5 plus three quarters, and the fan that spans two rows across it.
    EXPECT_EQ(skill->TravelDist, FixedPoint(11) / 4);
    // Two rows across a reach of 2.75 give atan(2 / 2.75), about 36.03 degrees.
    EXPECT_NEAR(skill->TotalAngle.ToDouble(), 36.03, 0.01);
    // Reach and speed as each torpedo leaves; they run out afterwards.
    std::vector<std::pair<FixedPoint, FixedPoint>> torpedoes;
    skill->ObserveTorpedo().Subscribe([&](const auto& t) { torpedoes.push_back({t->TravelDist, t->Speed}); });
    skill->Cast();
    Frames(60);
    // Three planes with three torpedoes each.
    ASSERT_EQ(torpedoes.size(), 9u);
    for (auto [travel, speed] : torpedoes) {
        EXPECT_EQ(travel, skill->TravelDist);
        EXPECT_EQ(speed, FixedPoint(3) / 2);
    }
}

TEST_F(ShotSkills, LineBombingMarksEveryPointAndStrikesEachEnemyOnce) {
    PlayerLogic* carrier = AddSkillShip(3, 1, R"(<CVLineBombing InitialCooldown="0"/>)", {}, ShipType::CV);
    UnitLogic* enemy = AddEnemy(EnemyId, 6, 1);
    Frames(1);
    auto* skill = Active<CVLineBombing>(carrier);
    std::vector<AttackInfoPtr> points;
    std::vector<AttackInfoPtr> strikes;
    // Stream 0 carries the marked points, which have no target; stream 1 carries the strikes on
    // units.
    skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& a) { points.push_back(a); });
    skill->ObserveAttackInfo(1).Subscribe([&](const AttackInfoPtr& a) { strikes.push_back(a); });
    skill->Cast();
    Frames(15);
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i) {
        // The first point lies two columns ahead of the carrier, 3 + 2 = 5, and the line runs on
        // to 10 without being cut at the map's edge.
        EXPECT_EQ(points[i]->TargetPos.x, FixedPoint(5 + static_cast<int>(i))) << i;
        EXPECT_EQ(points[i]->Target, nullptr);
    }
    // The enemy is struck once for the whole line, not once per point.
    ASSERT_EQ(strikes.size(), 1u);
    EXPECT_EQ(strikes[0]->Target, enemy);
}

TEST_F(ShotSkills, AComboSkipsAnItemThatCannotCastWithoutWaitingForIt) {
    Session().Assets.SkillCutInLength = FixedPoint(3) / FixedPoint(2);
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<ComboActiveSkill InitialCooldown="0"><Items>
        <Item PauseAfterCast="0.5"><Skill><TorpedoSkill/></Skill></Item>
        <Item IgnoreCanCast="true" PauseAfterCast="3"><Skill><RapidShoot/></Skill></Item>
        <Item><Skill><TorpedoSkill/></Skill></Item>
      </Items></ComboActiveSkill>)");
    Frames(1);
    auto* combo = Active<ComboActiveSkill>(ship);
    std::vector<FixedPoint> launches;
    std::vector<int> frames;
    ship->TorpedoSubject.Subscribe([&](const auto&) {
        // Both clocks are noted: battle time shows the pause between items, and frames played also
        // show the cut-in.
        launches.push_back(LsManager::FrameTime());
        frames.push_back(Session().Clock.FramesPlayed());
    });
    int casts = 0;
    ship->CastSubject.Subscribe([&](ActiveSkill*) { ++casts; });
    // The combo may cast although its second item has no target, since that item sets
    // IgnoreCanCast.
    ASSERT_TRUE(combo->CanCast());
    FixedPoint cast = LsManager::FrameTime();
    int before = Session().Clock.FramesPlayed();
    combo->Cast();
    Frames(30);
    // The rapid burst has nothing to aim at and is skipped; the third item comes 0.49 s after the first.
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0], cast);
    // Only the first item's pause of 0.5 s counts. Had the skipped item's 3 s been waited for as
    // well, the third would not launch until 3.5 s after the cast.
    EXPECT_EQ(launches[1], cast + FixedPoint(5) * FixedPoint::Tenth);
    // Only the combo's own cut-in holds the battle; the later items show none.
    EXPECT_EQ(frames[0] - before, 15);
    EXPECT_EQ(frames[1] - frames[0], 5);
    // The combo announces one cast for itself; its items' casts are not announced on the ship.
    EXPECT_EQ(casts, 1);
}

TEST_F(ShotSkills, AComboCopiesItsItemsParametersForItsDescription) {
    auto combo = Read<ComboActiveSkill>(R"(<ComboActiveSkill><Items>
        <Item><Skill><FocusHE/></Skill></Item>
        <Item/>
        <Item><Skill><SpreadTorpedo/></Skill></Item>
      </Items></ComboActiveSkill>)");
    ASSERT_TRUE(combo);
    combo->CopyParamListFromItems();
    const auto& params = combo->ParamList();
    ASSERT_EQ(params.size(), 9u);
    // A label is the item's index, the parameter's index within its skill, and the parameter's
    // name. The empty item adds no parameters but keeps index 1, so SpreadTorpedo's labels begin
    // with 2. FocusHE supplies entries 0 to 2 and SpreadTorpedo the other six.
    EXPECT_EQ(params[0]->Info, "0-0-PowerFactor");
    EXPECT_EQ(params[2]->Info, "0-2-HitRateUp");
    EXPECT_EQ(params[4]->Info, "2-1-TorpedoCount");
    EXPECT_EQ(params[4]->Value, FixedPoint(3));
    EXPECT_TRUE(params[3]->UpgradeByLevel);
    // Copies: the items' own parameters keep their labels.
    EXPECT_EQ(combo->Items[0].Skill->ParamList()[0]->Info, "PowerFactor");
}

} // namespace
} // namespace zorvan

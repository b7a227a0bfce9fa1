/*
 * Drives torpedoes, collider shots, bomber groups and anti-air fire through the simulation frame
 * by frame and checks when and where they end. A projectile is created from a unit, configured
 * through setters and set going with DoneCreating; a bomber group comes from an attack snapshot
 * and follows waypoints. Tests subscribe to hits, drops or exhaustion first and then step frames,
 * so a callback can note the frame in which it fired. The battle manager holds the state that
 * outlasts a projectile: base hit points, registries and the game result.
 */
#include "BattleFixture.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AntiAirProcess.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletColliderLogic.h"
#include "battle/units/Define.h"
#include "battle/units/TorpedoLogic.h"

namespace zorvan {
namespace {

class Projectiles : public BattleFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as the rows below are stored on top of what it prepares.
        BattleFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD, ArmorType::Light));
        MemoryMaster::Put(rows.Ships, ShipRow(2, ShipType::CV));
        MemoryMaster::Put(rows.Equipments,
                          WeaponRow(20, DamageType::TorpedoBomber, ShootRangeType::VeryLong, 1000, 8000, 3, 2000));
        Enemy launcher = EnemyRow(1, ShipType::DD, ArmorType::Light, 1000);
        launcher.TorpedoPower = 50;
        MemoryMaster::Put(rows.Enemies, launcher);
        Enemy carrier = EnemyRow(2, ShipType::CV, ArmorType::Medium, 1000);
        carrier.AircraftHp = 30;
        MemoryMaster::Put(rows.Enemies, carrier);
    }

    /// An enemy torpedo run towards the player's base; `group` makes it share an attack group.
    std::shared_ptr<TorpedoLogic> Run(UnitLogic* launcher, int travelTenths, std::optional<int> group = std::nullopt) {
        auto torpedo = TorpedoLogic::Create(launcher);
        torpedo->Procedure->GroupId = group;
        torpedo->SetTravelDist(Tenths(travelTenths)).DoneCreating();
        return torpedo;
    }
};

TEST_F(Projectiles, EnemyTorpedoesThatRunPastTheLineStrikeTheBase) {
    UnitLogic* launcher = AddEnemy(1, 4, 1);
    UnitLogic* proxy = nullptr;
    int frame = 0;
    int struck = 0;
    auto first = Run(launcher, 60);
    first->ObserveHit().Subscribe([&](UnitLogic* hit) {
        proxy = hit;
        struck = frame;
    });
    // The loop variable is the one the callback reads, so it holds the frame being stepped. From x
    // = 4 to the strike line at -1 is 5 cells, covered in 50 frames at a tenth of a cell each.
    for (frame = 1; frame <= 60 && !proxy; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(struck, 50);
    ASSERT_TRUE(proxy);
    EXPECT_EQ(proxy->TeamId(), 1);
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), 65);
    EXPECT_TRUE(Manager().EnemyTorpedoes.empty());
    // A fan of one group takes the base damage once; the third such attack loses the battle at -5.
    for (int attack = 0; attack < 2; ++attack) {
        // A fresh id per attack keeps the second fan out of the first one's group. With 35 taken
        // per group the base goes 65, 30, -5; counting torpedoes singly would take 105 per fan.
        int group = Manager().AttackGroupCounter + 1;
        Manager().AttackGroupCounter = group;
        for (int i = 0; i < 3; ++i) {
            Run(launcher, 60, group);
        }
        Frames(60);
    }
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), -5);
    EXPECT_EQ(Manager().GameResult, GameResult::Lose);
}

TEST_F(Projectiles, ABaseRunEndsOnItsEndPoint) {
    UnitLogic* launcher = AddEnemy(1, 4, 1);
    // An end point of exactly -1 reaches the strike line: the last step lands on it.
    auto exact = Run(launcher, 50);
    bool struck = false;
    exact->ObserveHit().Subscribe([&](UnitLogic*) { struck = true; });
    Frames(60);
    EXPECT_TRUE(struck);
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), 65);
    // One that stops between the strike line and -0.5 is spent, not left running.
    auto shortRun = Run(launcher, 47);
    bool spent = false;
    shortRun->ObserveExhaust().Subscribe([&](TorpedoLogic*) { spent = true; });
    Frames(60);
    EXPECT_TRUE(spent);
    EXPECT_EQ(shortRun->Pos(), shortRun->FinalPos);
    EXPECT_TRUE(Manager().EnemyTorpedoes.empty());
    EXPECT_EQ(Manager().PlayerBaseHp.Value(), 65);
}

TEST_F(Projectiles, TorpedoesArmBeforeTheyStrike) {
    UnitLogic* ship = AddShip(Unit(1, 3, 1));
    UnitLogic* launcher = AddEnemy(1, 4, 1);
    Frames(1);
    auto torpedo = TorpedoLogic::Create(launcher);
    // The torpedo starts on top of the ship, so the delay until the hit is due to arming and not
    // to travel.
    torpedo->SetPos(ship->Pos()).DoneCreating();
    int frame = 0;
    int struck = 0;
    torpedo->ObserveHit().Subscribe([&](UnitLogic* hit) {
        EXPECT_EQ(hit, ship);
        struck = frame;
    });
    for (frame = 1; frame <= 5; ++frame) {
        Frames(1);
    }
    // The callback overwrites the frame, so 2 also rules out a later second hit within the five
    // frames.
    EXPECT_EQ(struck, 2);
}

TEST_F(Projectiles, ColliderShotsFlyTheirDistanceAndEndOnTheirEndPoint) {
    UnitLogic* ship = AddShip(Unit(1, 0, 0));
    Frames(1);
    auto shot = BulletColliderLogic::Create(ship);
    shot->SetDamageType(DamageType::SmallAP);
    // The direction given points to negative x, yet the shot of a player's ship ends up facing
    // positive x, as the next check shows.
    shot->SetDirection({-1, 0, 0}, false);
    EXPECT_GT(shot->Direction.x, FixedPoint::Zero);
    shot->DoneCreating();
    // The repeated call must not start a second flight or move the end point: the shot still ends
    // 5 cells from the ship in frame 8.
    shot->DoneCreating();
    int frame = 0;
    int spent = 0;
    shot->ObserveExhaust().Subscribe([&](BulletColliderLogic*) { spent = frame; });
    for (frame = 1; frame <= 10; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(spent, 8);
    EXPECT_EQ(shot->Pos(), shot->FinalPos);
    EXPECT_EQ(shot->Pos(), FixedVector(5, 0, 0));
}

TEST_F(Projectiles, PlanesCountByTheirSharedHitPoints) {
    UnitLogic* carrier = AddEnemy(2, 7, 1);
    Frames(1);
    auto snapshot = carrier->AttackSnapshot(DamageType::TorpedoBomber, 3);
    // The 30 is the hit points of the whole group, so each of the three planes stands for 10.
    ASSERT_EQ(snapshot->AircraftHp, FixedPoint(30));
    auto group = snapshot->ToBomber();
    struct Case {
        FixedPoint hp;
        int count;
    };
    // The count is the hit points divided by 10, rounded up: 10.01 still gives 2 planes, 10 gives
    // 1 and a thousandth keeps the last one flying. Zero has to stay the last case, because it
    // disposes the group.
    const Case cases[] = {
        {30, 3}, {20, 2}, {FixedPoint(1001) / FixedPoint(100), 2}, {10, 1}, {FixedPoint::Thousandth, 1}, {0, 0}};
    for (const Case& c : cases) {
        group->Hp.Set(c.hp);
        EXPECT_EQ(group->CurrentCount.Value(), c.count) << c.hp.ToString();
    }
    EXPECT_TRUE(group->IsDisposed());
    EXPECT_TRUE(Manager().EnemyAircrafts.empty());
    // A group born without hit points is gone at once and never enters the registry.
    snapshot->AircraftHp = FixedPoint::Zero;
    auto stillborn = snapshot->ToBomber();
    EXPECT_TRUE(stillborn->IsDisposed());
    EXPECT_TRUE(Manager().EnemyAircrafts.empty());
}

TEST_F(Projectiles, AntiAirWearsDownLowGroupsInItsCells) {
    auto data = Unit(1, 2, 1);
    data->AntiAir = 100;
    Ship row = ShipRow(1, ShipType::DD, ArmorType::Light);
    row.AAType = AntiAirRange::Around;
    row.AAHitRate = 1000;
    // Replaces the row from SetUp, and does so before AddShip so that the ship is made with the
    // anti-air values.
    MemoryMaster::Put(rows.Ships, row);
    UnitLogic* ship = AddShip(data);
    UnitLogic* carrier = AddEnemy(2, 7, 1);
    Frames(1);
    auto group = carrier->AttackSnapshot(DamageType::TorpedoBomber, 3)->ToBomber();
    // The ship stands at (2, 1), so 3.4 and 2.4 lie 1.4 away on both axes, which rounds to 1: a
    // neighbouring cell.
    group->SetPos({FixedPoint(34) / FixedPoint(10), 1, FixedPoint(24) / FixedPoint(10)}, true);
    EXPECT_TRUE(ship->IsInAARange(*group));
    // A relative x of 1.5 rounds to the next column, out of reach.
    auto far = carrier->AttackSnapshot(DamageType::TorpedoBomber, 3)->ToBomber(false);
    far->SetPos({FixedPoint(7) / FixedPoint(2), 1, 1}, true);
    EXPECT_FALSE(ship->IsInAARange(*far));
    far->SetPos({FixedPoint(34) / FixedPoint(10), 3, FixedPoint(24) / FixedPoint(10)}, true);
    EXPECT_FALSE(ship->IsInAARange(*far)) << "groups at height 3 or above are out of reach";
    // Leaves one group in the air for the ticks that follow.
    far->Dispose();
    // Stop it where it is and let a tick of 0.2 s pass: a hundred anti-air takes 30, all it has.
    const FixedPoint tick = FixedPoint(100) * Define::AntiAirTickFactor;
    // Without speed and with a long pause as its waypoint, the group stays in the same cell, so
    // range cannot change between the two frames.
    group->SetSpeed(FixedPoint::Zero).SetAcceleration(FixedPoint::Zero);
    group->AddRawWaypoint(Waypoint::Pause(100));
    Frames(2);
    EXPECT_EQ(group->Hp.Value(), FixedPoint(30) - tick);
    EXPECT_LE(group->Hp.Value(), FixedPoint::Zero);
    EXPECT_TRUE(ship->IsAAing || group->IsDisposed());

    // Five levels under the stage takes a tenth off.
    auto weak = carrier->AttackSnapshot(DamageType::TorpedoBomber, 3)->ToBomber();
    // With 100 hit points this group outlives the tick, so the remainder shows the exact loss: 30
    // less a tenth is 27. The earlier group's position can still be read, as the test holds its
    // pointer.
    weak->SetMaxHp(100);
    weak->SetPos(group->Pos, true).SetSpeed(FixedPoint::Zero).SetAcceleration(FixedPoint::Zero);
    weak->AddRawWaypoint(Waypoint::Pause(100));
    ship->Status->GlobalCorrection = FixedPoint(-1) / FixedPoint(10);
    Frames(2);
    const FixedPoint weakened = tick * (FixedPoint::One + ship->Status->GlobalCorrection);
    EXPECT_EQ(weak->Hp.Value(), FixedPoint(100) - weakened);
    EXPECT_EQ(weakened.RoundToInt(), 27);
}

TEST_F(Projectiles, TorpedoBombersDropOneTorpedoAPlane) {
    // The large hit point total keeps the target alive through the hundred frames.
    UnitLogic* target = AddShip(Unit(1, 2, 1, 100000));
    UnitLogic* carrier = AddEnemy(2, 7, 1);
    Frames(1);
    auto group =
        std::static_pointer_cast<TorpedoBomberLogic>(carrier->AttackSnapshot(DamageType::TorpedoBomber, 3)->ToBomber());
    std::vector<FixedPoint> offsets;
    group->DropSubject.Subscribe([&](const std::shared_ptr<TorpedoBomberDropInfo>& drop) {
        for (const auto& torpedo : drop->TorpedoList) {
            offsets.push_back(torpedo->Pos().z - drop->DropPos.z);
        }
    });
    group->AddAttackWaypoint(target);
    Frames(100);
    // Three planes drop a quarter of a cell apart, centred on the drop position. Exactly three
    // entries also mean that the group dropped once.
    EXPECT_EQ(offsets, (std::vector<FixedPoint>{-FixedPoint(1) / 4, 0, FixedPoint(1) / 4}));
    EXPECT_TRUE(group->AlreadyAttacked);
}

TEST_F(Projectiles, AGroupOnTheSpotOfItsWaypointArrivesThere) {
    UnitLogic* carrier = AddEnemy(2, 7, 1);
    Frames(1);
    auto group = carrier->AttackSnapshot(DamageType::TorpedoBomber, 3)->ToBomber();
    FixedVector spot(4, 1, 1);
    // With automatic arrival off, standing on the spot does not complete the waypoint, so the
    // callback must stay silent for the three frames.
    auto hover = Waypoint::SetAutoArrive(Waypoint::Pos(spot), false);
    bool arrived = false;
    group->SetPos(spot, true);
    group->AddRawWaypoint(hover, [&] { arrived = true; });
    Frames(3);
    EXPECT_FALSE(arrived);
    // The hover ends on the very spot: no distance to head along, so it stops there and arrives.
    group->SetPos(spot, true).SetVelocity(FixedVector::Zero);
    // The group follows this same waypoint object, so switching arrival on here takes effect in
    // the frame that follows.
    hover->SetAutoArrive(true);
    Frames(1);
    EXPECT_TRUE(arrived);
    // A heading derived from a distance of zero could leave a huge velocity behind; the bound
    // would show it.
    EXPECT_LT(FixedPoint::Abs(group->Velocity.x), FixedPoint(100));
}

} // namespace
} // namespace zorvan

#include "BattleFixture.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletFlyingInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/WeaponLogic.h"
#include "core/InvalidOperationError.h"

#include <algorithm>
#include <map>
#include <vector>

namespace zorvan {
namespace {

class Combat : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::BB, ArmorType::Heavy));
        MemoryMaster::Put(rows.Ships, ShipRow(2, ShipType::CA));
        MemoryMaster::Put(rows.Equipments, WeaponRow(10, DamageType::ExLargeAP, ShootRangeType::VeryLong, 1000, 5000));
        MemoryMaster::Put(rows.Equipments, WeaponRow(11, DamageType::LargeHE, ShootRangeType::VeryLong, 1000, 4000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::CA, ArmorType::Medium, 100000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(2, ShipType::BB, ArmorType::Heavy, 100000));
    }
};

TEST_F(Combat, DamageFollowsArmourCritAndGraze) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    UnitLogic* medium = AddEnemy(1, 5, 1);
    UnitLogic* heavy = AddEnemy(2, 6, 0);
    // The weapon's factor: (1000 / 1000) x 5 s / 5 s x 1 for an extra-large gun on a battleship.
    ASSERT_EQ(ship->DefaultWeapon->PowerFactor, FixedPoint::One);
    struct Case {
        UnitLogic* target;
        bool crit;
        bool graze;
        int damage;
    };
    const Case cases[] = {
        {medium, false, false, 100}, {heavy, false, false, 75}, {medium, true, false, 200}, {medium, false, true, 25}};
    for (const Case& c : cases) {
        auto procedure = ship->DefaultWeapon->AttackSnapshot()->ToProcedure();
        procedure->SetTarget(c.target).SetIsHit(true).SetIsGraze(c.graze).SetCritRate(c.crit ? 1 : 0);
        DamageInfo damage(procedure->CreateInfo());
        EXPECT_EQ(damage.Damage, c.damage);
        EXPECT_EQ(damage.IsCrit, c.crit);
    }
}

TEST_F(Combat, MainGunFiresEveryFiveSecondsAndNeverWhileMoving) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    AddEnemy(1, 5, 1);
    std::vector<int> fired;
    int frame = 0;
    ship->CauseAttackSubject.Subscribe([&](const AttackInfoPtr&) { fired.push_back(frame); });
    auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame;
            Frames(1);
        }
    };
    run(160);
    EXPECT_EQ(fired, (std::vector<int>{1, 51, 101, 151}));
    // Ordered away just before it is ready: it holds its fire until it has parked again.
    fired.clear();
    run(39);
    ship->SetTargetPos({1, 0, 1});
    run(30);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GT(fired[0], 201);
    EXPECT_FALSE(ship->IsMoving);
}

TEST_F(Combat, ShellsLandAfterTheirFlight) {
    // A large high-explosive shell over three columns flies about 0.734 s: it lands in the eighth frame.
    BulletFlyingInfo flight(3, 35);
    EXPECT_NEAR(flight.Time.ToDouble(), 0.734, 0.001);
    EXPECT_NEAR(flight.Speed.ToDouble(), 5.121, 0.001);
    EXPECT_NEAR(BulletFlyingInfo(3, 10).Time.ToDouble(), 0.365, 0.001);
    // Only the column distance counts.
    EXPECT_EQ(BulletFlyingInfo({0, 0, 0}, {3, 0, 2}, FixedPoint(35)).Time, flight.Time);

    PlayerLogic* ship = AddShip(Unit(2, 2, 1, 1000, {11}));
    UnitLogic* enemy = AddEnemy(1, 5, 1);
    int frame = 0;
    int applied = 0;
    int landed = 0;
    ship->CauseAttackSubject.Subscribe([&](const AttackInfoPtr&) { applied = applied ? applied : frame; });
    enemy->TakeDamageSubject.Subscribe([&](const DamageInfoPtr&) { landed = landed ? landed : frame; });
    for (frame = 1; frame <= 20; ++frame) {
        Frames(1);
    }
    ASSERT_GT(applied, 0);
    EXPECT_EQ(landed - applied, 8);
}

TEST_F(Combat, HitRollsFollowTheDamageTypeAndTheSides) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    UnitLogic* enemy = AddEnemy(1, 5, 1);
    // Dodge above the hit rate leaves only the side's bonus, 0 for the player here.
    enemy->Status->DodgeRate->SetOrigin(FixedPoint(2));
    LsRand::SetSeed(9);
    int hits = 0;
    int grazes = 0;
    for (int i = 0; i < 2000; ++i) {
        // A gun's failed roll grazes half of the time.
        auto gun = AttackInfo::NewProcedure();
        gun->SetSource(ship).SetTarget(enemy).SetDamageType(DamageType::SmallAP).SetPower(10);
        AttackInfoPtr info = gun->CreateInfo();
        EXPECT_EQ(info->HitRate, FixedPoint::Zero);
        hits += info->IsHit;
        grazes += info->IsGraze;
        // A torpedo never misses: a failed roll is a graze.
        auto torpedo = AttackInfo::NewProcedure();
        torpedo->SetSource(ship).SetTarget(enemy).SetDamageType(DamageType::Torpedo).SetPower(10);
        AttackInfoPtr run = torpedo->CreateInfo();
        EXPECT_TRUE(run->IsHit && run->IsGraze);
    }
    EXPECT_EQ(hits, grazes);
    EXPECT_NEAR(hits, 1000, 100);
    // `Special` always hits and never grazes, drawing nothing.
    LsRand::SetSeed(4);
    auto special = AttackInfo::NewProcedure();
    special->SetSource(ship).SetTarget(enemy).SetDamageType(DamageType::Special).SetPower(1);
    AttackInfoPtr sure = special->CreateInfo();
    EXPECT_TRUE(sure->IsHit && !sure->IsGraze);
    int32_t after = LsRand::Range(0, 1 << 30);
    LsRand::SetSeed(4);
    EXPECT_EQ(LsRand::Range(0, 1 << 30), after);
}

TEST_F(Combat, IncompleteProceduresNameWhatIsMissing) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    auto procedure = AttackInfo::NewProcedure();
    EXPECT_THROW(procedure->CreateInfo(), InvalidOperationError);
    // A default from the source does not count as set.
    procedure->SetSource(ship);
    try {
        procedure->CreateInfo();
        FAIL();
    } catch (const InvalidOperationError& error) {
        EXPECT_STREQ(error.what(), "DamageType not set.");
    }
    // Explicit values win over the source's defaults in either order.
    auto early = AttackInfo::NewProcedure();
    early->SetHitRate(Tenths(9)).SetSource(ship);
    EXPECT_EQ(early->HitRate(), Tenths(9));
    auto late = AttackInfo::NewProcedure();
    late->SetSource(ship).SetHitRateDelta(Tenths(1));
    EXPECT_EQ(late->HitRate(), ship->Status->HitRate->Final() + Tenths(1));
}

TEST_F(Combat, AQueryOutsideTheFiringLeavesTheFramesTargetAlone) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    UnitLogic* nearer = AddEnemy(1, 5, 1);
    UnitLogic* farther = AddEnemy(2, 6, 1);
    // The gun fires at once and then cools down for 5 s, so that its own choice is not made again meanwhile.
    Frames(2);
    WeaponLogic* gun = ship->DefaultWeapon;
    ASSERT_FALSE(gun->CanAttack());
    auto asked = gun->QueryAttackTarget();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->Unit, nearer);
    // The frame's own choice is made afresh: it sees the priority set after the query.
    ship->PriorityTarget.Set(farther);
    auto chosen = gun->AttackTarget();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->Unit, farther);
    EXPECT_EQ(gun->QueryAttackTarget()->Unit, farther) << "once chosen, a query reads the frame's choice";
}

TEST_F(Combat, AnAttackAtAPointHasNoOneToTakeIt) {
    PlayerLogic* ship = AddShip(Unit(1, 0, 1, 1000, {10}));
    Frames(1);
    int caused = 0;
    ship->CauseAttackSubject.Subscribe([&](const AttackInfoPtr&) { ++caused; });
    auto procedure = ship->DefaultWeapon->AttackSnapshot()->ToProcedure();
    procedure->SetTargetPos({8, 0, 1}).SetIsHit(true);
    AttackInfoPtr info = procedure->CreateInfo();
    EXPECT_EQ(info->Target, nullptr);
    EXPECT_NO_THROW(info->Apply());
    EXPECT_EQ(caused, 1);
}

// The game's own rows: a twin mount fires two shells a volley and triple tubes a fan of three, each shell and
// torpedo with its share of the weapon's power.
TEST_F(Combat, TheTablesTwinGunsFireTwoShellsAVolleyAndItsTripleTubesAFanOfThree) {
    const MemoryMaster& table = SampleMaster::TableRows();
    for (int id : {102, 201}) {
        MemoryMaster::Put(rows.Equipments, *table.Equipments.at(id));
    }
    MemoryMaster::Put(rows.Ships, ShipRow(3, ShipType::DD, ArmorType::Light));
    PlayerLogic* ship = AddShip(Unit(3, 1, 1, 1000, {102, 201}));
    AddEnemy(1, 4, 1);
    int frame = 0;
    std::map<int, std::vector<BulletInfoPtr>> volleys;
    ship->BulletSubject.Subscribe([&](const BulletInfoPtr& shell) { volleys[frame].push_back(shell); });
    size_t fan = 0;
    for (frame = 1; frame <= 20; ++frame) {
        Frames(1);
        fan = std::max(fan, GameManager::PlayerTorpedoes().size());
    }
    ASSERT_FALSE(volleys.empty());
    const std::vector<BulletInfoPtr>& first = volleys.begin()->second;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->AttackInfo->Power, first[1]->AttackInfo->Power);
    EXPECT_EQ(first[0]->AttackInfo->Power, ship->DefaultWeapon->AttackSnapshot()->Power);
    EXPECT_EQ(ship->DefaultWeapon->AttackSnapshot()->WeaponCount, 2);
    EXPECT_EQ(fan, 3u);
    EXPECT_EQ(GameManager::AllTorpedoes().Count(), GameManager::PlayerTorpedoes().size());
}

} // namespace
} // namespace zorvan

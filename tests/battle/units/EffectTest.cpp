#include "BattleFixture.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/Burning.h"
#include "battle/units/Define.h"
#include "battle/units/Flooding.h"
#include "battle/units/UnitEffect.h"

#include <vector>

namespace zorvan {
namespace {

class Effects : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 100000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(2, ShipType::DD, ArmorType::Light, 100000));
        ship = AddShip(Unit(1, 1, 1, 1000));
        first = AddEnemy(1, 5, 0);
        second = AddEnemy(2, 5, 2);
        Frames(1);
    }
    FixedPoint Hp() const { return ship->Status->Hp.Value(); }

    UnitLogic* ship = nullptr;
    UnitLogic* first = nullptr;
    UnitLogic* second = nullptr;
};

TEST_F(Effects, BurningsBurnSideBySideAndSlowTheGunsOnce) {
    UnitStatus::Item* attackSpeed = ship->Status->AttackSpeed;
    auto burning = ship->Effect->Apply(std::make_shared<Burning>(10, Define::BurningDuration, first));
    Frames(10);
    auto merged = ship->Effect->Apply(std::make_shared<Burning>(30, Define::BurningDuration, second));
    EXPECT_EQ(merged, burning) << "a second fire joins the first";
    EXPECT_EQ(attackSpeed->GetModifier(), FixedPoint(-20) / 100) << "attacks slow by 0.2, once";
    // Every half second each fire deals its own tick: two ticks of both in the next second.
    FixedPoint before = Hp();
    Frames(10);
    EXPECT_EQ(before - Hp(), FixedPoint(80));
    // The first fire is out 2 s after it started; the second burns on alone until 2 s after it started.
    before = Hp();
    Frames(9);
    EXPECT_EQ(before - Hp(), FixedPoint(30));
    EXPECT_TRUE(ship->Effect->Has(EffectGroup::Burning));
    EXPECT_EQ(attackSpeed->GetModifier(), FixedPoint(-20) / 100);
    Frames(1);
    EXPECT_EQ(before - Hp(), FixedPoint(60));
    EXPECT_FALSE(ship->Effect->Has(EffectGroup::Burning));
    EXPECT_EQ(attackSpeed->GetModifier(), FixedPoint::Zero);
}

TEST_F(Effects, FloodingSlowsRenewsAndKeepsTheStrongerTick) {
    UnitStatus::Item* moveSpeed = ship->Status->MoveSpeed;
    UnitStatus::Item* dodge = ship->Status->DodgeRate;
    const FixedPoint speed = moveSpeed->GetModifier();
    const FixedPoint dodging = dodge->GetModifier();
    int finished = 0;
    ship->Effect->ObserveFinish().Subscribe([&](const std::shared_ptr<Effect>&) { ++finished; });
    auto flooding = std::dynamic_pointer_cast<Flooding>(ship->Effect->Apply(std::make_shared<Flooding>(8, first)));
    ASSERT_TRUE(flooding);
    // Half the speed and 0.1 of the dodge rate.
    EXPECT_EQ(moveSpeed->GetModifier(), speed - FixedPoint::Half);
    EXPECT_EQ(dodge->GetModifier(), dodging - FixedPoint(10) / 100);
    Frames(30);
    // A weaker one renews the 5 s, a stronger one takes over the tick; the slowing is not doubled.
    ship->Effect->Apply(std::make_shared<Flooding>(4, second));
    EXPECT_EQ(flooding->TickDamage, FixedPoint(8));
    ship->Effect->Apply(std::make_shared<Flooding>(12, second));
    EXPECT_EQ(flooding->TickDamage, FixedPoint(12));
    EXPECT_EQ(moveSpeed->GetModifier(), speed + Define::FloodingMoveSpeedModifier);
    Frames(45);
    EXPECT_TRUE(ship->Effect->Has(EffectGroup::Flooding)) << "4.5 s after the renewal";
    Frames(10);
    EXPECT_FALSE(ship->Effect->Has(EffectGroup::Flooding));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(moveSpeed->GetModifier(), speed);
    EXPECT_EQ(dodge->GetModifier(), dodging);
}

TEST_F(Effects, AFloodedBurningShipSinksCleanly) {
    // Killing blows sink ships from here on.
    Manager().InitBattle();
    ship->Effect->Apply(std::make_shared<Flooding>(8, first));
    ship->Effect->Apply(std::make_shared<Burning>(10, 2, first));
    Frames(3);
    const FixedPoint flooded = ship->Status->MoveSpeed->GetModifier();
    const FixedPoint burning = ship->Status->AttackSpeed->GetModifier();
    auto procedure = first->AttackSnapshot(DamageType::MediumHE)->ToProcedure();
    procedure->SetTarget(ship).SetIsHit(true).SetIsGraze(false).SetCritRate(0).SetPower(1000000);
    procedure->SetBurnRate(0).SetFloodRate(0);
    procedure->CreateInfo()->DoDamage();
    EXPECT_TRUE(ship->IsDisposed());
    EXPECT_TRUE(ship->Status->MoveSpeed->IsDisposed());
    EXPECT_TRUE(ship->Effect->IsDisposed);
    // The effects end after the attributes: they leave them as they were when the ship sank.
    EXPECT_EQ(ship->Status->MoveSpeed->GetModifier(), flooded);
    EXPECT_EQ(ship->Status->AttackSpeed->GetModifier(), burning);
    // The sunk ship's effects stop ticking.
    Frames(20);
    EXPECT_EQ(Hp(), FixedPoint::Zero);
}

TEST_F(Effects, TheHolderTellsCancelFromFinish) {
    std::vector<std::string> events;
    ship->Effect->ObserveStart().Subscribe([&](const std::shared_ptr<Effect>&) { events.push_back("start"); });
    ship->Effect->ObserveUpdate().Subscribe([&](const std::shared_ptr<Effect>&) { events.push_back("update"); });
    ship->Effect->ObserveFinish().Subscribe([&](const std::shared_ptr<Effect>&) { events.push_back("finish"); });
    ship->Effect->ObserveCancel().Subscribe([&](const std::shared_ptr<Effect>&) { events.push_back("cancel"); });
    ship->Effect->Apply(std::make_shared<Flooding>(8, first));
    ship->Effect->Apply(std::make_shared<Flooding>(8, first));
    auto cancelled = ship->Effect->Cancel(EffectGroup::Flooding);
    ASSERT_TRUE(cancelled);
    EXPECT_TRUE(cancelled->IsDisposed);
    EXPECT_FALSE(ship->Effect->Cancel(EffectGroup::Flooding));
    ship->Effect->Apply(std::make_shared<Burning>(10, 1, first));
    Frames(11);
    const std::vector<std::string> expected = {"start", "update", "cancel", "start", "finish"};
    EXPECT_EQ(events, expected);
    // Ids are never reused: a clone of a grouped effect is a new one.
    auto original = std::make_shared<Burning>(10, 1, first);
    auto copy = original->Clone();
    EXPECT_NE(copy->EffectId, original->EffectId);
    EXPECT_FALSE(copy->IsInitialized);
}

} // namespace
} // namespace zorvan

/*
 * Pins down the arithmetic of unit attributes. The tests build a UnitStatus from player input or
 * an enemy row and read it back directly, without a battle session, so no frame runs. An item
 * derives its final value from an origin and a modifier, and can solve for either. The last test
 * covers lookups across two maps.
 */
#include "BattleFixture.h"
#include "battle/units/Modifier.h"
#include "battle/units/UnitStatus.h"

#include <vector>

namespace zorvan {
namespace {

class Attributes : public BattleFixture {};

TEST_F(Attributes, ItemsAddOrMultiplyAndSolveBackwards) {
    // A percentage item adds its modifier; any other multiplies.
    UnitStatus status(std::make_shared<UnitData>(), std::make_shared<Ship>(ShipRow(1, ShipType::DD)), 0);
    UnitStatus::Item& crit = *status.CritRate;
    ASSERT_TRUE(crit.IsPercentage());
    // 0.05 with a modifier of 0.1 gives 0.15; multiplying would give 0.005.
    crit.SetOrigin(Tenths(1) / FixedPoint(2));
    crit.SetModifier(Tenths(1));
    EXPECT_EQ(crit.Final(), Tenths(1) / FixedPoint(2) + Tenths(1));
    crit.ResetModifier();
    EXPECT_EQ(crit.Final(), Tenths(1) / FixedPoint(2));

    UnitStatus::Item& speed = *status.MoveSpeed;
    ASSERT_FALSE(speed.IsPercentage());
    std::vector<FixedPoint> seen;
    // Subscribing delivers the current value at once, which is the leading 0 of `expected`.
    speed.ObserveFinal().Subscribe([&](FixedPoint value) { seen.push_back(value); });
    speed.SetOrigin(120);
    speed.SetModifier(FixedPoint(5) / FixedPoint(4));
    EXPECT_EQ(speed.Final(), FixedPoint(150));
    // 150 / 1.25 = 120 is the origin already held, so observers hear nothing new.
    speed.SetFinalToOrigin(150);
    EXPECT_EQ(speed.Origin(), FixedPoint(120));
    // The delta counts from the current final value: (150 + 30) / 120 = 1.5.
    speed.SetFinalDeltaToModifier(30);
    EXPECT_EQ(speed.GetModifier(), FixedPoint(3) / FixedPoint(2));
    // Solving through a factor of zero leaves the item as it was.
    speed.SetModifier(0);
    speed.SetFinalToOrigin(10);
    EXPECT_EQ(speed.Origin(), FixedPoint(120));
    const std::vector<FixedPoint> expected = {0, 120, 150, 180, 0};
    EXPECT_EQ(seen, expected);
}

TEST_F(Attributes, APlayerShipFromItsInput) {
    struct Case {
        int level;
        int suppress;
        FixedPoint correction;
    };
    // Each level short of `suppress` costs 0.02, down to -0.2 at most: 35 gives 5 x 0.02 = 0.1,
    // while 28 would give 0.24 and is cut. Higher levels earn no bonus.
    const Case cases[] = {{35, 40, Tenths(-1)}, {28, 40, Tenths(-2)},
                          {1, 40, Tenths(-2)},  {39, 40, FixedPoint(-2) / FixedPoint(100)},
                          {40, 40, 0},          {45, 40, 0}};
    auto row = std::make_shared<Ship>(ShipRow(1, ShipType::DD));
    for (const Case& c : cases) {
        auto input = Unit(1, 0, 0);
        input->Level = c.level;
        UnitStatus status(input, row, c.suppress);
        EXPECT_EQ(status.GlobalCorrection, c.correction) << "level " << c.level;
    }
    auto input = Unit(1, 0, 0, 120);
    // Above the MaxHp of 120 set by Unit, so the status starts at 120 and a ratio of one.
    input->Hp = 150;
    input->AttackSpeed = FixedPoint(5) / FixedPoint(100);
    UnitStatus status(input, row, 0);
    EXPECT_EQ(status.Hp.Value(), FixedPoint(120));
    EXPECT_EQ(status.HpRatio(), FixedPoint::One);
    status.SetHpRatio(FixedPoint::Half);
    EXPECT_EQ(status.Hp.Value(), FixedPoint(60));
    EXPECT_EQ(status.AttackSpeed->Final(), FixedPoint::One + FixedPoint(5) / FixedPoint(100));
    EXPECT_EQ(status.CritMultiplier->Final(), FixedPoint::Zero);
    EXPECT_EQ(status.TakeDamageRate->Final(), FixedPoint::One);
    // Addresses are compared because GetPower hands out the status's own item; dive bombers share
    // the one for guns.
    EXPECT_EQ(&status.GetPower(DamageType::TorpedoBomber), status.TorpedoPower);
    EXPECT_EQ(&status.GetPower(DamageType::DiveBomber), status.GunPower);
}

TEST_F(Attributes, AnEnemyFromItsRow) {
    Enemy row = EnemyRow(1, ShipType::BB, ArmorType::Heavy, 1000);
    row.BodySizeX = 0;
    row.BodySizeZ = 3;
    UnitStatus status(std::make_shared<Enemy>(row), FixedPoint(2), FixedPoint::One);
    EXPECT_EQ(status.MaxHp.Value(), FixedPoint(2000));
    EXPECT_EQ(status.AttackSpeed->Origin(), FixedPoint::One);
    EXPECT_EQ(status.BodySize, std::make_pair(1, 3));
    EXPECT_EQ(status.ActiveSkills.size(), 9u);
}

TEST_F(Attributes, TwoRegistriesReadAsOne) {
    std::map<int, char> first = {{1, 'a'}, {2, 'b'}};
    std::map<int, char> second = {{5, 'c'}};
    MergedDict<int, char> merged(first, second);
    EXPECT_EQ(merged.Count(), 3u);
    std::vector<int> keys;
    merged.ForEach([&](int key, char) { keys.push_back(key); });
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(merged[5], 'c');
    char value = 0;
    EXPECT_FALSE(merged.TryGetValue(9, value));
    // The index operator throws on a missing key, where std::map would insert a default entry.
    EXPECT_THROW(merged[9], std::out_of_range);
}

} // namespace
} // namespace zorvan

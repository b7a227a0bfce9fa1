/*
 * Checks the grid geometry that skills aim with, mostly on plain values without a battle: which
 * columns a filter accepts, how a box or a line is kept on the map, and how a target rule is
 * picked. Positions are cell centres, so a box that ends at a map edge ends on a half, such as
 * -0.5 or 7.5. Only the target rules need the fixture, because they choose among real units.
 */
#include "SkillFixture.h"
#include "battle/skills/GridClamper.h"
#include "battle/skills/PositionParam.h"
#include "battle/skills/TargetFinder.h"

namespace zorvan {
namespace {

TEST(SkillGeometry, ColumnsAreCountedFromTheUnitsOwnSide) {
    struct Case {
        PositionFilter filter;
        FixedPoint x;
        UnitSide side;
        bool inside;
    };
    const Case cases[] = {
        {PositionFilter::Col0, FixedPoint(66) / 10, UnitSide::Enemy, true},
        {PositionFilter::Neutral, FixedPoint(5) / 2, UnitSide::Player, true},
        {PositionFilter::SideOnly, FixedPoint(5), UnitSide::Player, false},
        {PositionFilter::SideOnly, FixedPoint(-1), UnitSide::Player, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PositionParamClass::Contains(c.filter, c.x, c.side), c.inside) << c.x.ToString();
    }
}

TEST(SkillGeometry, TheClamperKeepsTheBoxOnTheMapForEitherSide) {
    GridClamper clamper;
    clamper.Range = GridCollider(FixedVector(3, 0, 0), FixedVector(4, 0, 1));
    clamper.ClampX = true;
    FixedVector clamped;
    GridCollider player = clamper.GetWorldCollider(FixedVector(4, 0, 1), UnitSide::Player, clamped);
    // The centre would be 4 + 3 = 7. A box 4 wide must end at 7.5, so it moves back to 5.5, and
    // the caster's matching x is 5.5 - 3 = 2.5.
    EXPECT_EQ(player.Pos().x, FixedPoint(11) / 2);
    EXPECT_EQ(clamped.x, FixedPoint(5) / 2);
    // An enemy's range is mirrored: 3 - 3 = 0 is pushed up to 1.5 so that the box starts at -0.5,
    // and the matching x is 1.5 + 3 = 4.5.
    GridCollider enemy = clamper.GetWorldCollider(FixedVector(3, 0, 1), UnitSide::Enemy, clamped);
    EXPECT_EQ(enemy.Pos().x, FixedPoint(3) / 2);
    EXPECT_EQ(clamped.x, FixedPoint(9) / 2);
    GridClamper rows;
    rows.Range = GridCollider(FixedVector::Zero, FixedVector(1, 0, 3));
    rows.ClampZ = true;
    // A box three rows deep fills the map, so its centre is row 1 from whichever row it is cast.
    for (int z : {0, 1, 2}) {
        EXPECT_EQ(rows.GetWorldCollider(FixedVector(0, 0, z), UnitSide::Player).Pos().z, FixedPoint::One);
    }
}

TEST(SkillGeometry, APreviewLineIsCutOntoTheRowBand) {
    LineParam line;
    line.UseWorldSpace = true;
    line.Start = {0, 0, 1};
    line.End = {2, 0, 4};
    LineParam cut = Clamp(line, FixedVector::Zero);
    EXPECT_EQ(cut.End.z, LineParam::MaxZ);
    // The line climbs 3 rows over 2 columns. It meets the edge at z 2.5 after half its length, so
    // x is cut to 1 as well.
    EXPECT_EQ(cut.End.x, FixedPoint::One);
    // A line that starts beyond the band already is left uncut.
    line.Start = {0, 0, 3};
    EXPECT_EQ(Clamp(line, FixedVector::Zero).End, line.End);
}

class TargetRules : public SkillFixture {};

TEST_F(TargetRules, ARuleIsRolledOnlyAmongShipTypesPresent) {
    MemoryMaster::Put(rows.Enemies, EnemyRow(2, ShipType::BB, ArmorType::Heavy, 1000));
    UnitLogic* destroyer = AddEnemy(EnemyId, 5, 0);
    UnitLogic* battleship = AddEnemy(2, 6, 1);
    std::vector<TargetSelectRule> rules(2);
    rules[0].m_Weight = 3;
    rules[0].Type = ShipTypeFlag::CV;
    rules[1].Type = ShipTypeFlag::DD;
    for (int i = 0; i < 5; ++i) {
        // The heavier rule asks for a type that is absent, so it must drop out of the roll. The
        // roll is repeated because it is random, and the battleship is listed first so that merely
        // taking the first unit would fail.
        EXPECT_EQ(TargetSelectRuleExt::Roll(rules, {battleship, destroyer}), destroyer);
    }
    EXPECT_EQ(TargetSelectRuleExt::Roll(rules, {}), nullptr);
}

} // namespace
} // namespace zorvan

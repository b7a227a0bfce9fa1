#include "BattleFixture.h"
#include "battle/units/BossLogic.h"
#include "battle/units/GridMethods.h"
#include "battle/units/PathFinder.h"
#include "battle/units/Sides.h"

namespace zorvan {
namespace {

FixedPoint Part(int numerator, int denominator) {
    return FixedPoint(numerator) / FixedPoint(denominator);
}

class Grid : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        Enemy boss = EnemyRow(2, ShipType::BB, ArmorType::Heavy, 5000);
        boss.EnemyType = EnemyType::Boss;
        boss.BodySizeX = 3;
        boss.BodySizeZ = 3;
        MemoryMaster::Put(rows.Enemies, boss);
    }
    /// Frames until `done` holds, at least one.
    void Until(const std::function<bool()>& done, int limit = 200) {
        Frames(1);
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
        }
    }
};

TEST_F(Grid, BoundsRangesAndCollidersRoundAsWritten) {
    EXPECT_TRUE(InBound({Part(5, 2), 0, 0}, GridBound::Neutral));
    EXPECT_FALSE(InBound({Part(24, 10), 0, 0}, GridBound::Neutral));
    EXPECT_TRUE(InBound({-FixedPoint::Half, 0, 0}, GridBound::Map));
    EXPECT_FALSE(InBound({Part(-6, 10), 0, 0}, GridBound::Map));
    EXPECT_EQ(ClampInParkableBound({9, 3, -1}, UnitSide::Player), FixedVector(4, 0, 0));
    EXPECT_FALSE(GridRange::Map().Contains({Part(12, 10), 0, 0}));
    EXPECT_TRUE(InRange({Part(12, 10), 0, 0}, GridRange::Map()));
    EXPECT_EQ(GridRange::AircraftNext().Count(), 24u);
    // Boxes that exactly touch collide; a point on an edge is contained.
    GridCollider a({0, 0, 0}, {1, 0, 1});
    GridCollider b({1, 0, 0}, {1, 0, 1});
    EXPECT_TRUE(CollideWith(&a, &b));
    EXPECT_TRUE(Contains(&a, {FixedPoint::Half, 0, FixedPoint::Half}));
    EXPECT_FALSE(CollideWith(&a, nullptr));
    EXPECT_TRUE(GridManager::RectGrids(2, 1, 0, 0).empty());
    EXPECT_EQ(GridManager::RectGrids(0, 1, 0, 1),
              (std::vector<FixedVector>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}}));
    EXPECT_EQ(GridCollider::TorpedoBound().HitBox(), FixedVector(11, 0, Part(7, 2)));
    // The range table, mirrored for the enemy.
    const GridCollider& aircraft = ToCollider(ShootRangeType::Aircraft);
    EXPECT_EQ(aircraft.Pos(), FixedVector(5, 0, 0));
    EXPECT_EQ(aircraft.HitBox(), FixedVector(Part(9, 2), 0, Part(9, 2)));
    EXPECT_EQ(RoundFrontDown({Part(5, 2), 0, Part(3, 2)}, UnitSide::Player), FixedVector(3, 0, 1));
    EXPECT_EQ(RoundFrontDown({Part(5, 2), 0, Part(3, 2)}, UnitSide::Enemy), FixedVector(2, 0, 1));
    // A range type missing from the table is logged once and reaches nothing.
    expectedErrors = 1;
    EXPECT_EQ(&ToCollider(static_cast<ShootRangeType>(99)), &ToCollider(static_cast<ShootRangeType>(99)));
}

TEST_F(Grid, ReservationsAddAndWithdrawExactly) {
    Session();
    UnitLogic* near = AddShip(Unit(1, 1, 1));
    GridTile* tile = GridManager::Tile(1, 1);
    // The ship reserved its own cell when it registered.
    tile->CancelPending(*near);
    FixedPoint before = tile->PlayerScore;
    EXPECT_EQ(before, FixedPoint::Zero);
    tile->Pending(*near);
    tile->Pending(*near);
    EXPECT_EQ(tile->PendingUnits(UnitSide::Player).size(), 1u);
    EXPECT_EQ(tile->PlayerScore, before + FixedPoint::One);
    tile->CancelPending(*near);
    tile->CancelPending(*near);
    EXPECT_EQ(tile->PlayerScore, before);
    EXPECT_EQ(PathFinder::Offsets().size(), 75u);
    const std::vector<FixedVector> first{{0, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, 1}, {-1, 0, -1}};
    EXPECT_TRUE(std::equal(first.begin(), first.end(), PathFinder::Offsets().begin()));
    for (FixedVector cell : PathFinder::SearchFrom({Part(7, 2), 0, 1}, UnitSide::Player)) {
        EXPECT_LE(cell.x, FixedPoint(4));
    }
    EXPECT_EQ(PathFinder::SearchFrom({Part(7, 2), 0, 1}, UnitSide::Player).front(), FixedVector(4, 0, 1));
}

TEST_F(Grid, ShipsHeadForTheirRoundedClampedCellAndMakeWay) {
    UnitLogic* first = AddShip(Unit(1, 0, 0));
    UnitLogic* second = AddShip(Unit(1, 0, 2));
    Frames(2);
    first->SetTargetPos({Part(64, 10), 0, Part(3, 2)});
    EXPECT_EQ(*first->TargetPos, FixedVector(4, 0, 2));
    // Two sent to one tile: the first to come near parks, the second re-paths to another free tile of its side.
    first->SetTargetPos({2, 0, 1});
    second->SetTargetPos({2, 0, 1});
    Until([&] { return !first->IsMoving && !second->IsMoving; });
    EXPECT_EQ(first->Pos(), FixedVector(2, 0, 1));
    EXPECT_NE(second->Pos(), FixedVector(2, 0, 1));
    EXPECT_FALSE(second->IsMoving);
    EXPECT_EQ(GridManager::Tile(2, 1)->Unit, first);
    EXPECT_EQ(GridManager::Tile(second->Pos())->Unit, second);
    // Ordering a parked ship to its own cell changes nothing.
    first->SetTargetPos({2, 0, 1});
    Frames(1);
    EXPECT_FALSE(first->IsMoving);
}

TEST_F(Grid, ABossParksWhereItsBodyFitsTakingTilesFromUnitsButNeverFromABoss) {
    UnitLogic* inWay = AddEnemy(1, 6, 1);
    UnitLogic* alsoInWay = AddEnemy(1, 5, 0);
    Frames(2);
    CreateEnemyInfo info = CreateEnemyInfo::New(2, 1, 1).SetPos(4, 1);
    auto* boss = static_cast<BossLogic*>(Manager().CreateEnemyUnit(info, false, false, false));
    boss->Register();
    Frames(1);
    boss->SetTargetPos({7, 0, 2});
    EXPECT_EQ(*boss->TargetPos, FixedVector(6, 0, 1));
    Until([&] { return !boss->IsMoving && !inWay->IsMoving && !alsoInWay->IsMoving; }, 400);
    EXPECT_EQ(boss->Pos(), FixedVector(6, 0, 1));
    ASSERT_TRUE(boss->BossMove()->PosTiles);
    EXPECT_EQ(boss->BossMove()->PosTiles->size(), 9u);
    for (UnitLogic* enemy : {inWay, alsoInWay}) {
        EXPECT_LE(enemy->Pos().x, FixedPoint(4)) << enemy->Name;
        EXPECT_EQ(GridManager::Tile(enemy->Pos())->Unit, enemy);
    }
    // A 2 by 2 body snaps to the half cell inside its parkable area.
    Enemy square = EnemyRow(3, ShipType::BB, ArmorType::Heavy, 5000);
    square.EnemyType = EnemyType::MiniBoss;
    square.BodySizeX = 2;
    square.BodySizeZ = 2;
    MemoryMaster::Put(rows.Enemies, square);
    CreateEnemyInfo squareInfo = CreateEnemyInfo::New(3, 1, 1).SetPos(3, 0);
    auto* small = static_cast<BossLogic*>(Manager().CreateEnemyUnit(squareInfo, false, false, false));
    small->Register();
    Frames(1);
    small->SetTargetPos({Part(52, 10), 0, Part(12, 10)});
    EXPECT_EQ(*small->TargetPos, FixedVector(Part(11, 2), 0, Part(3, 2)));
    // That footprint meets the tiles the first boss holds, which one boss never takes from another: the square
    // re-paths and parks in the front columns, and the first boss keeps every tile.
    Until([&] { return !small->IsMoving && !inWay->IsMoving && !alsoInWay->IsMoving; }, 400);
    ASSERT_TRUE(small->BossMove()->PosTiles);
    EXPECT_EQ(small->BossMove()->PosTiles->size(), 4u);
    for (const GridTile* tile : *small->BossMove()->PosTiles) {
        EXPECT_EQ(tile->Unit, small);
        EXPECT_LE(tile->Pos.x, FixedPoint(4));
    }
    for (const GridTile* tile : *boss->BossMove()->PosTiles) {
        EXPECT_EQ(tile->Unit, boss);
    }
    // When a boss goes, every tile it held and reserved is let go.
    boss->Dispose();
    for (const auto& [pos, tile] : GridManager::Instance()->Tiles) {
        EXPECT_NE(tile.Unit, boss);
        EXPECT_FALSE(tile.PendingUnits(UnitSide::Enemy).contains(boss->UnitId));
    }
}

TEST_F(Grid, PlacementHelpersCoverTheBody) {
    Session();
    CreateEnemyInfo info = CreateEnemyInfo::New(2, 1, 1).SetPos(6, 1);
    UnitLogic* boss = Manager().CreateEnemyUnit(info, false, false, false);
    // A 3 by 3 body centred at column 7 has only its columns 6 and 7 on the map.
    std::vector<GridTile*> tiles = ParkingTilesAt(*boss, {7, 0, 1});
    EXPECT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles.front()->Pos, FixedVector(6, 0, 0));
    EXPECT_EQ(Snap({Part(7, 2), 0, 1}, *boss), FixedVector(4, 0, 1));
    EXPECT_EQ(XZNotGreaterThan({1, 9, 2}, {1, 0, 2}), true);
    EXPECT_EQ(BackVector(UnitSide::Enemy, 2), FixedVector(2, 0, 0));
}

} // namespace
} // namespace zorvan

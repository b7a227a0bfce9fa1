/*
 * Keeps the battle grid: each tile sums, per side, the scores of the units heading for it, and one
 * live grid instance owns the tiles. Constructing a `GridManagerInstance` makes it the live one,
 * and the static `GridManager` calls go to it, doing nothing or returning null when there is none.
 * Tiles consult the same live grid before they change sprites.
 */
#include "battle/units/GridTile.h"

#include "battle/units/GridManager.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

namespace {

GridManagerInstance* live = nullptr;

} // namespace

GridTile::GridTile(int x, int z) : PosX(x), PosZ(z), Pos(x, 0, z) {}

FixedPoint GridTile::Score(UnitSide side) const {
    return side == UnitSide::Player ? PlayerScore : EnemyScore;
}

const std::map<int, FixedPoint>& GridTile::PendingUnits(UnitSide side) const {
    return side == UnitSide::Player ? pendingPlayers : pendingEnemies;
}

std::map<int, FixedPoint>& GridTile::PendingMap(UnitSide side) {
    return side == UnitSide::Player ? pendingPlayers : pendingEnemies;
}

// A closer unit weighs more. At a distance of 2 cells the squared distance is 4, so an ordinary
// unit scores 1 / 5 and a boss 10 / 5 = 2. The added one keeps the divisor above zero for a unit
// standing on the tile.
FixedPoint GridTile::CalcScore(const UnitLogic& unit) const {
    FixedPoint base = unit.IsBoss() ? FixedPoint(10) : FixedPoint(1);
    FixedPoint distance = (unit.Pos() - Pos).LengthSquared();
    return base / (FixedPoint::One + distance);
}

void GridTile::Pending(const UnitLogic& unit) {
    // Withdrawn first, so a unit that reserves again from a new position replaces its share of the
    // side's sum instead of adding a second one.
    CancelPending(unit);
    FixedPoint score = CalcScore(unit);
    PendingMap(unit.Side())[unit.UnitId] = score;
    if (unit.Side() == UnitSide::Player) {
        PlayerScore += score;
    } else {
        EnemyScore += score;
    }
}

void GridTile::CancelPending(const UnitLogic& unit) {
    auto& pending = PendingMap(unit.Side());
    auto found = pending.find(unit.UnitId);
    if (found == pending.end()) {
        return;
    }
    if (unit.Side() == UnitSide::Player) {
        // Subtracts the stored score rather than a fresh `CalcScore`: the unit may have moved
        // since it reserved, and the sum would then drift.
        PlayerScore -= found->second;
    } else {
        EnemyScore -= found->second;
    }
    pending.erase(found);
}

void GridTile::UseDefaultSprite() {
    GridManagerInstance* grid = live;
    // While the grid's view is animating, the sprite is left alone. Without a live grid or a view
    // on it, the change goes straight through.
    if (Look && !(grid && grid->Looks && grid->Looks->Animating())) {
        Look->UseDefaultSprite();
    }
}

void GridTile::UseMovableSprite() {
    GridManagerInstance* grid = live;
    if (Look && !(grid && grid->Looks && grid->Looks->Animating())) {
        Look->UseMovableSprite();
    }
}

GridManagerInstance::GridManagerInstance() {
    for (int z = 0; z <= 2; ++z) {
        for (int x = 0; x <= 7; ++x) {
            GridTile tile(x, z);
            Tiles.emplace(tile.Pos, tile);
        }
    }
    live = this;
}

GridManagerInstance::~GridManagerInstance() {
    // A newer grid may have taken over already; destroying the older one must not unset it.
    if (live == this) {
        live = nullptr;
    }
}

void GridManagerInstance::PlayFadeInAnim() {
    if (Looks) {
        Looks->PlayFadeIn();
    }
}

void GridManagerInstance::ShowMovableRange() {
    if (Looks) {
        Looks->ShowMovableRange();
    }
}

void GridManagerInstance::HideMovableRange(FixedPoint delaySeconds) {
    if (Looks) {
        Looks->HideMovableRange(delaySeconds);
    }
}

GridManagerInstance* GridManager::Instance() {
    return live;
}

// Both bounds are inclusive and x runs fastest, so (0, 1, 0, 1) gives (0,0), (1,0), (0,1), (1,1)
// as x,z pairs. A minimum above its maximum gives an empty list.
std::vector<FixedVector> GridManager::RectGrids(int minX, int maxX, int minZ, int maxZ) {
    std::vector<FixedVector> cells;
    for (int z = minZ; z <= maxZ; ++z) {
        for (int x = minX; x <= maxX; ++x) {
            cells.emplace_back(x, 0, z);
        }
    }
    return cells;
}

GridTile* GridManager::Tile(int x, int z) {
    return Tile(Grid(x, z));
}

// The position serves as the key without rounding here, so callers pass a cell position. The
// pointer refers into the live grid and must not outlive it.
GridTile* GridManager::Tile(FixedVector position) {
    if (!live) {
        return nullptr;
    }
    auto found = live->Tiles.find(position);
    return found == live->Tiles.end() ? nullptr : &found->second;
}

void GridManager::PlayFadeInAnim() {
    if (live) {
        live->PlayFadeInAnim();
    }
}

void GridManager::ShowMovableRange() {
    if (live) {
        live->ShowMovableRange();
    }
}

void GridManager::HideMovableRange(FixedPoint delaySeconds) {
    if (live) {
        live->HideMovableRange(delaySeconds);
    }
}

} // namespace zorvan

/*
 * Answers where positions, boxes and unit bodies lie on the battle grid. The side tests pick a
 * bound and pass it to `InBound`, while the box tests work from a collider's centre and half
 * extents. For parking, `ParkingTilesAt` turns a body's centre into the tiles beneath it, and the
 * `IsParkable` overloads judge those tiles. Nothing is stored here, but tiles are read from the
 * live grid, and the weapon range table gains an entry when an unknown type is looked up.
 */
#include "battle/units/GridMethods.h"

#include "battle/units/GridManager.h"
#include "battle/units/ShootRangeType.h"
#include "battle/units/UnitLogic.h"
#include "core/Log.h"

#include <fmt/format.h>

namespace zorvan {

FixedVector RoundToCell(FixedVector position) {
    return {position.x.Round(), position.y.Round(), position.z.Round()};
}

const GridBound& ToSideOnlyBound(UnitSide side) {
    return side == UnitSide::Player ? GridBound::PlayerOnly : GridBound::EnemyOnly;
}

const GridBound& ToParkableBound(UnitSide side) {
    return side == UnitSide::Player ? GridBound::PlayerParkable : GridBound::EnemyParkable;
}

const GridBound& ToParkableBound(std::optional<UnitSide> side) {
    return side ? ToParkableBound(*side) : GridBound::Map;
}

// Both axes must hold, so this is no total order: (1, 0, 2) and (2, 0, 1) fail it in both
// directions, and a false result does not mean that `a` is greater.
bool XZNotGreaterThan(FixedVector a, FixedVector b) {
    return a.x <= b.x && a.z <= b.z;
}

bool InBound(FixedVector position, const GridBound& bound) {
    // Rounding first widens the bound by half a cell: for columns 0 to 4, x 4.4 becomes 4 and is
    // inside, while 4.5 becomes 5 and is outside.
    FixedVector cell = RoundToCell(position);
    return XZNotGreaterThan(bound.Min(), cell) && XZNotGreaterThan(cell, bound.Max());
}

bool InSideOnlyBound(FixedVector position, UnitSide side) {
    return InBound(position, ToSideOnlyBound(side));
}

bool InParkableBound(FixedVector position, std::optional<UnitSide> side) {
    return InBound(position, ToParkableBound(side));
}

FixedVector ClampInParkableBound(FixedVector position, std::optional<UnitSide> side) {
    const GridBound& bound = ToParkableBound(side);
    FixedVector low = bound.Min();
    FixedVector high = bound.Max();
    return {FixedPoint::Clamp(position.x, low.x, high.x), FixedPoint::Clamp(position.y, low.y, high.y),
            FixedPoint::Clamp(position.z, low.z, high.z)};
}

std::vector<FixedVector> WhereInParkableBound(const std::vector<FixedVector>& positions, std::optional<UnitSide> side) {
    std::vector<FixedVector> kept;
    for (FixedVector position : positions) {
        if (InParkableBound(position, side)) {
            // The position is kept as given, not rounded; order and duplicates survive.
            kept.push_back(position);
        }
    }
    return kept;
}

std::vector<FixedVector> ToEnumerable(const GridBound& bound) {
    return GridManager::RectGrids(bound.MinX(), bound.MaxX(), bound.MinZ(), bound.MaxZ());
}

GridRange ToRange(const std::vector<FixedVector>& positions) {
    return GridRange(positions);
}

GridRange ToRange(const GridBound& bound) {
    return GridRange(ToEnumerable(bound));
}

bool InRange(FixedVector position, const IGridRange& range) {
    return range.Contains(RoundToCell(position));
}

GridCollider ToCollider(FixedVector position) {
    // With no extent of its own, the point collides exactly when it lies within the other box,
    // edges included.
    return GridCollider(position, FixedVector::Zero);
}

const GridCollider& ToCollider(ShootRangeType type) {
    auto& dict = ShootRangeTypeClass::Dict();
    auto found = dict.find(type);
    if (found != dict.end()) {
        return found->second;
    }
    Log::Error("Unknown ShootRangeType {}", static_cast<int32_t>(type));
    // Storing a copy of the empty box makes the next lookup of this type succeed, so the error is
    // not logged again. The returned reference points into the table.
    return dict.emplace(type, GridCollider::Empty()).first->second;
}

GridCollider Clone(const IGridCollider& collider) {
    return GridCollider(collider.Pos(), collider.HitBox());
}

FixedVector HitBoxMin(const IGridCollider& collider) {
    return collider.Pos() - collider.HitBox() * FixedPoint::Half;
}

FixedVector HitBoxMax(const IGridCollider& collider) {
    return collider.Pos() + collider.HitBox() * FixedPoint::Half;
}

bool CollideWith(const IGridCollider* a, const IGridCollider* b) {
    if (!a || !b) {
        return false;
    }
    FixedVector pa = a->Pos();
    FixedVector pb = b->Pos();
    FixedVector ha = a->HitBox();
    FixedVector hb = b->HitBox();
    // Boxes overlap when their centres are no further apart than half the summed extents on both
    // axes. Touching edges count: boxes of width 1 at x 2 and 3 give 1 <= 1.
    return FixedPoint::Abs(pa.x - pb.x) <= (ha.x + hb.x) / 2 && FixedPoint::Abs(pa.z - pb.z) <= (ha.z + hb.z) / 2;
}

bool Contains(const IGridCollider* collider, FixedVector position) {
    if (!collider) {
        return false;
    }
    return XZNotGreaterThan(HitBoxMin(*collider), position) && XZNotGreaterThan(position, HitBoxMax(*collider));
}

bool IsParkable(const GridTile* tile) {
    return tile && !tile->Unit;
}

bool IsParkable(const GridTile* tile, const UnitLogic& unit) {
    if (!tile) {
        return false;
    }
    // The order matters: the first test guards the later `tile->Unit->IsBoss()` against an empty
    // tile.
    return !tile->Unit || tile->Unit == &unit || (unit.IsBoss() && !tile->Unit->IsBoss());
}

// A null entry fails the whole list, but tiles that `ParkingTilesAt` left out for being off the
// grid are not noticed here.
bool IsParkable(const std::vector<GridTile*>& tiles, const UnitLogic& unit) {
    for (const GridTile* tile : tiles) {
        if (!IsParkable(tile, unit)) {
            return false;
        }
    }
    return true;
}

namespace {

FixedPoint SnapAxis(FixedPoint value, int size) {
    if (size % 2 != 0) {
        return value.Round();
    }
    // An even body is centred between two cells, so the result is the nearest half: 3.2 becomes
    // 2.7, rounds to 3 and gives 3.5.
    return (value - FixedPoint::Half).Round() + FixedPoint::Half;
}

} // namespace

FixedVector Snap(FixedVector position, const UnitLogic& unit) {
    return {SnapAxis(position.x, unit.BodySizeX()), position.y, SnapAxis(position.z, unit.BodySizeZ())};
}

FixedVector RoundFrontDown(FixedVector position, UnitSide side) {
    // Negating around `Round` turns half up into half down. At x 2.5 the player gets 3 and the
    // enemy 2, each towards the other side; z 1.5 becomes 1 for both.
    FixedPoint x = side == UnitSide::Player ? position.x.Round() : -(-position.x).Round();
    return {x, position.y, -(-position.z).Round()};
}

std::vector<GridTile*> ParkingTilesAt(const UnitLogic& unit, FixedVector position) {
    std::vector<GridTile*> tiles;
    if (unit.BodySizeX() == 1 && unit.BodySizeZ() == 1) {
        if (GridTile* tile = GridManager::Tile(RoundToCell(position))) {
            tiles.push_back(tile);
        }
        return tiles;
    }
    // Distance from the body's centre to the centre of its lowest cell. A 3 by 2 body has (1, 0,
    // 0.5), so centred at (4, 0, 0.5) it covers columns 3 to 5 and rows 0 to 1.
    FixedVector offset = FixedVector(unit.BodySizeX(), 0, unit.BodySizeZ()) / FixedPoint(2) -
                         FixedVector(FixedPoint::Half, 0, FixedPoint::Half);
    for (int z = 0; z < unit.BodySizeZ(); ++z) {
        for (int x = 0; x < unit.BodySizeX(); ++x) {
            if (GridTile* tile = GridManager::Tile(RoundToCell(FixedVector(x, 0, z) - offset + position))) {
                tiles.push_back(tile);
            }
        }
    }
    return tiles;
}

} // namespace zorvan

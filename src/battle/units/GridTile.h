#pragma once

#include "battle/units/UnitSide.h"
#include "core/FixedVector.h"

#include <map>

namespace zorvan {

class UnitLogic;

/// How a tile looks; the grid's view fills it in, and a grid without a view has none.
class ITileLook {
public:
    virtual ~ITileLook() = default;
    virtual void UseDefaultSprite() = 0;
    virtual void UseMovableSprite() = 0;
};

/// One cell of the grid: the unit parked on it and the reservations of the units heading for it, weighed by how
/// close they are. Movement prefers tiles that its own side has reserved least.
class GridTile {
public:
    GridTile(int x, int z);

    int PosX;
    int PosZ;
    FixedVector Pos;
    /// The parked unit, or null.
    UnitLogic* Unit = nullptr;
    FixedPoint PlayerScore;
    FixedPoint EnemyScore;
    ITileLook* Look = nullptr;

    FixedPoint Score(UnitSide side) const;
    /// Reservations by unit id.
    const std::map<int, FixedPoint>& PendingUnits(UnitSide side) const;
    /// Reserves the tile for the unit, replacing its earlier reservation here.
    void Pending(const UnitLogic& unit);
    /// Withdraws exactly what the unit's reservation added; nothing without one.
    void CancelPending(const UnitLogic& unit);
    /// base / (1 + squared distance), base 10 for a boss and 1 for any other unit.
    FixedPoint CalcScore(const UnitLogic& unit) const;

    void UseDefaultSprite();
    void UseMovableSprite();

private:
    std::map<int, FixedPoint>& PendingMap(UnitSide side);

    std::map<int, FixedPoint> pendingPlayers;
    std::map<int, FixedPoint> pendingEnemies;
};

} // namespace zorvan

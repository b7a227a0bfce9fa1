#pragma once

#include "battle/units/GridBound.h"
#include "battle/units/GridCollider.h"
#include "battle/units/GridRange.h"
#include "battle/units/GridTile.h"
#include "battle/units/UnitSide.h"
#include "core/FixedVector.h"
#include "data/BattleEnums.h"

#include <optional>
#include <vector>

namespace zorvan {

class UnitLogic;

// Grid geometry. Rounding to a cell is half up per component, floor(v + 1/2): 2.5 becomes 3 and -0.5 becomes 0.
// `InBound` and `InRange` round; `Contains` and `CollideWith` do not. Every test is inclusive and ignores y.

FixedVector RoundToCell(FixedVector position);

const GridBound& ToSideOnlyBound(UnitSide side);
const GridBound& ToParkableBound(UnitSide side);
/// The whole map without a side.
const GridBound& ToParkableBound(std::optional<UnitSide> side);

bool XZNotGreaterThan(FixedVector a, FixedVector b);
bool InBound(FixedVector position, const GridBound& bound);
bool InSideOnlyBound(FixedVector position, UnitSide side);
bool InParkableBound(FixedVector position, std::optional<UnitSide> side);
/// Each component held between the bound's `Min` and `Max` (so y becomes 0); no rounding.
FixedVector ClampInParkableBound(FixedVector position, std::optional<UnitSide> side);
std::vector<FixedVector> WhereInParkableBound(const std::vector<FixedVector>& positions, std::optional<UnitSide> side);

std::vector<FixedVector> ToEnumerable(const GridBound& bound);
GridRange ToRange(const std::vector<FixedVector>& positions);
GridRange ToRange(const GridBound& bound);
/// Every component rounded, y included, then exact membership.
bool InRange(FixedVector position, const IGridRange& range);

GridCollider ToCollider(FixedVector position);
/// The range collider of a weapon range type; a type missing from the table is logged once and has none.
const GridCollider& ToCollider(ShootRangeType type);
GridCollider Clone(const IGridCollider& collider);
FixedVector HitBoxMin(const IGridCollider& collider);
FixedVector HitBoxMax(const IGridCollider& collider);
bool CollideWith(const IGridCollider* a, const IGridCollider* b);
bool Contains(const IGridCollider* collider, FixedVector position);

/// The tile exists and nobody parks on it.
bool IsParkable(const GridTile* tile);
/// The tile exists and is free, holds this unit, or the unit is a boss and the tile's unit is not.
bool IsParkable(const GridTile* tile, const UnitLogic& unit);
/// Every tile parkable for the unit; true for none.
bool IsParkable(const std::vector<GridTile*>& tiles, const UnitLogic& unit);

/// The position snapped for the unit's body: a cell centre on an axis of odd size, a cell edge on one of even size.
FixedVector Snap(FixedVector position, const UnitLogic& unit);
/// Rounded with halves going to the side's front on x and to the lower row on z.
FixedVector RoundFrontDown(FixedVector position, UnitSide side);
/// The existing tiles the unit's body would cover with its centre at `position`, row by row.
std::vector<GridTile*> ParkingTilesAt(const UnitLogic& unit, FixedVector position);

} // namespace zorvan

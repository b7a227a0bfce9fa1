#pragma once

#include "battle/units/GridCollider.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/UnitSide.h"

namespace zorvan {

/// Places an area box, given in player orientation relative to a unit, on the grid so that it stays on the map:
/// optionally snapped to the unit's cell, pushed back along x so its far edge stays at or before 7.5, and kept
/// inside the rows.
struct GridClamper {
    GridCollider Range{FixedVector::Zero, FixedVector::Zero};
    bool Snap = false;
    bool ClampX = false;
    bool ClampZ = false;

    /// A new box in world coordinates; `clamped` is the unit position that would put the unclamped box there.
    GridCollider GetWorldCollider(FixedVector position, UnitSide side, FixedVector& clamped) const;
    GridCollider GetWorldCollider(FixedVector position, UnitSide side) const;
    GridCollider GetWorldCollider(const UnitLogic& unit) const;
    GridCollider GetWorldCollider(const UnitLogic& unit, FixedVector& clamped) const;
    FixedVector GetClampPos(FixedVector position, UnitSide side) const;
    FixedVector GetClampPos(const UnitLogic& unit) const;
};

// Range preview lines, in fixed point so that the box they show is the one the skill strikes.

/// The box as a band along x: from its left to its right edge at its centre row, as wide as its z extent.
LineParam ToLineParam(const IGridCollider& collider, bool worldSpace, LineParam param = {});
/// A line that follows the unit, clamped as the clamper clamps.
LineParam ToLineParam(const GridClamper& clamper, UnitSide side);
/// A copy without the extra width.
LineParam Clone(const LineParam& param);
/// The line with its end cut back onto the row band (z -0.5 to 2.5), for a line object at `objectPos`; the line
/// itself when it does not leave the band.
LineParam Clamp(const LineParam& param, FixedVector objectPos);
/// Makes the line cut itself onto the band each time it is drawn.
LineParam& ClampOnUpdate(LineParam& param);

} // namespace zorvan

#pragma once

#include "battle/units/UnitSide.h"
#include "core/FixedVector.h"

#include <optional>
#include <vector>

namespace zorvan {

/// The candidate cells around a position, nearest first.
class PathFinder {
public:
    /// The 75 offsets of x -7..7 and z -2..2 by squared length; equal lengths keep row-by-row order.
    static const std::vector<FixedVector>& Offsets();
    /// The position's cell plus each offset, kept where it lies in the side's parkable columns (the whole map
    /// without a side).
    static std::vector<FixedVector> SearchFrom(FixedVector position, std::optional<UnitSide> side);
};

} // namespace zorvan

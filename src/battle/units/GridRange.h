#pragma once

#include "battle/units/GridBound.h"
#include "core/FixedVector.h"

#include <unordered_set>
#include <vector>

namespace zorvan {

/// A set of positions with exact membership.
class IGridRange {
public:
    virtual ~IGridRange() = default;
    virtual bool Contains(FixedVector position) const = 0;
};

/// A set of grid cells; `Contains` does not round.
class GridRange : public IGridRange {
public:
    GridRange() = default;
    explicit GridRange(const std::vector<FixedVector>& positions) : cells(positions.begin(), positions.end()) {}

    bool Contains(FixedVector position) const override { return cells.contains(position); }
    size_t Count() const { return cells.size(); }

    static const GridRange& Empty();
    static const GridRange& Map();
    static const GridRange& PlayerOnly();
    static const GridRange& Neutral();
    static const GridRange& EnemyOnly();
    static const GridRange& PlayerParkable();
    static const GridRange& EnemyParkable();
    /// Side-relative offsets from an aircraft at which it looks for a further target: 2 ahead in its row, 3 ahead
    /// within one row, 4 to 7 ahead within two rows.
    static const GridRange& AircraftNext();

private:
    std::unordered_set<FixedVector> cells;
};

} // namespace zorvan

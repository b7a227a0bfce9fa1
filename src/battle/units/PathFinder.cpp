/*
 * Lists the cells a unit could park in around a position, nearest first. The sorted offsets are
 * built once, then shifted to the rounded position and filtered for each search.
 */
#include "battle/units/PathFinder.h"

#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"

#include <algorithm>

namespace zorvan {

const std::vector<FixedVector>& PathFinder::Offsets() {
    static const std::vector<FixedVector> offsets = [] {
        std::vector<FixedVector> all = GridManager::RectGrids(-7, 7, -2, 2);
        // Stable, so equally distant cells come in the same order in every run: after the cell
        // itself, (0,-1), (-1,0), (1,0), (0,1) as x,z pairs.
        std::stable_sort(all.begin(), all.end(),
                         [](FixedVector a, FixedVector b) { return a.LengthSquared() < b.LengthSquared(); });
        return all;
    }();
    return offsets;
}

std::vector<FixedVector> PathFinder::SearchFrom(FixedVector position, std::optional<UnitSide> side) {
    FixedVector cell = RoundToCell(position);
    std::vector<FixedVector> candidates;
    for (FixedVector offset : Offsets()) {
        FixedVector candidate = cell + offset;
        if (InParkableBound(candidate, side)) {
            candidates.push_back(candidate);
        }
    }
    return candidates;
}

} // namespace zorvan

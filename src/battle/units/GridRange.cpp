/*
 * Hands out shared, read-only cell sets, each built on the first call of its accessor and kept
 * until the program ends. The named zones are converted from `GridBound` values by `ToRange`,
 * while `AircraftNext` spells out its offsets.
 */
#include "battle/units/GridRange.h"

#include "battle/units/GridMethods.h"

namespace zorvan {

const GridRange& GridRange::Empty() {
    static const GridRange range;
    return range;
}

const GridRange& GridRange::Map() {
    static const GridRange range = ToRange(GridBound::Map);
    return range;
}

const GridRange& GridRange::PlayerOnly() {
    static const GridRange range = ToRange(GridBound::PlayerOnly);
    return range;
}

const GridRange& GridRange::Neutral() {
    static const GridRange range = ToRange(GridBound::Neutral);
    return range;
}

const GridRange& GridRange::EnemyOnly() {
    static const GridRange range = ToRange(GridBound::EnemyOnly);
    return range;
}

const GridRange& GridRange::PlayerParkable() {
    static const GridRange range = ToRange(GridBound::PlayerParkable);
    return range;
}

const GridRange& GridRange::EnemyParkable() {
    static const GridRange range = ToRange(GridBound::EnemyParkable);
    return range;
}

const GridRange& GridRange::AircraftNext() {
    // The lambda lets the set be filled by loops and still be const. It yields 24 offsets: 1 at x
    // 2, 3 at x 3, and 4 columns of 5 rows for x 4 to 7.
    static const GridRange range = [] {
        std::vector<FixedVector> cells{{2, 0, 0}};
        for (int z = -1; z <= 1; ++z) {
            cells.emplace_back(3, 0, z);
        }
        for (int x = 4; x <= 7; ++x) {
            for (int z = -2; z <= 2; ++z) {
                cells.emplace_back(x, 0, z);
            }
        }
        return GridRange(cells);
    }();
    return range;
}

} // namespace zorvan

/*
 * Holds the table from weapon range type to collider, built on first use. Callers get the table
 * itself, so a change made through the reference is seen by all later callers.
 */
#include "battle/units/ShootRangeType.h"

namespace zorvan {

std::map<ShootRangeType, GridCollider>& ShootRangeTypeClass::Dict() {
    static std::map<ShootRangeType, GridCollider> dict = [] {
        std::map<ShootRangeType, GridCollider> table;
        // Bounds are inclusive cell offsets from the shooter: `Medium` covers columns 1 to 4 of
        // its own row, `Boss7x3` also the rows on either side.
        auto add = [&](ShootRangeType type, int minX, int maxX, int minZ, int maxZ) {
            table.emplace(type, GridCollider(minX, maxX, minZ, maxZ).ExtendHitBox(FixedPoint::Half));
        };
        table.emplace(ShootRangeType::None, GridCollider::Empty());
        add(ShootRangeType::VeryShort, 1, 2, 0, 0);
        add(ShootRangeType::Short, 1, 3, 0, 0);
        add(ShootRangeType::Medium, 1, 4, 0, 0);
        add(ShootRangeType::Long, 1, 5, 0, 0);
        add(ShootRangeType::VeryLong, 1, 6, 0, 0);
        add(ShootRangeType::Aircraft, 3, 7, -2, 2);
        add(ShootRangeType::Boss7x3, 1, 7, -1, 1);
        return table;
    }();
    return dict;
}

} // namespace zorvan

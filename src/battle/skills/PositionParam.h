#pragma once

#include "battle/units/BattleTypes.h"
#include "battle/units/UnitSide.h"
#include "core/EnumNames.h"
#include "core/FixedVector.h"

namespace zorvan {

/// Columns counted from a unit's own side: bit n is column n. Columns 5 to 7 are in no filter.
ZORVAN_ENUM(PositionFilter, int32_t, None = 0, Col0 = 1, Col1 = 2, Col2 = 4, Col3 = 8, Col4 = 16, SideOnly = 7,
            Neutral = 24);

class PositionParamClass {
public:
    /// The column of x seen from `side` (x for the player, 7 - x otherwise), rounded half up, is in the filter.
    static bool Contains(PositionFilter filter, FixedPoint x, UnitSide side);
    static bool Contains(PositionFilter filter, FixedVector position, UnitSide side);
    static bool Contains(PositionFilter filter, const UnitLogic& unit);
};

} // namespace zorvan

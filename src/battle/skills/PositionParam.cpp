#include "battle/skills/PositionParam.h"

#include "battle/units/Define.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

bool PositionParamClass::Contains(PositionFilter filter, FixedPoint x, UnitSide side) {
    FixedPoint seen = side == UnitSide::Player ? x : FixedPoint(Define::MapBoundX) - x;
    int column = seen.RoundToInt();
    // Shifts of 31 and more, and of negative counts, give no column of any filter.
    if (column < 0 || column > 30) {
        return false;
    }
    return (static_cast<int32_t>(filter) & (1 << column)) != 0;
}

bool PositionParamClass::Contains(PositionFilter filter, FixedVector position, UnitSide side) {
    return Contains(filter, position.x, side);
}

bool PositionParamClass::Contains(PositionFilter filter, const UnitLogic& unit) {
    return Contains(filter, unit.Pos().x, unit.Side());
}

} // namespace zorvan

#pragma once

#include "battle/units/GridCollider.h"
#include "data/BattleEnums.h"

#include <map>

namespace zorvan {

/// The range of each weapon range type, for a shooter at the origin facing +x. Values 2 to 6 equal the range's
/// depth in columns.
class ShootRangeTypeClass {
public:
    /// The table; a type found missing is added with the empty collider (and logged once).
    static std::map<ShootRangeType, GridCollider>& Dict();
};

} // namespace zorvan

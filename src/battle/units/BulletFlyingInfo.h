#pragma once

#include "battle/units/Util.h"
#include "core/FixedVector.h"
#include "data/BattleEnums.h"

namespace zorvan {

/// A shell's ballistic flight: it leaves at elevation a with speed v under gravity 8 and an air resistance of 0.15,
/// so it is in the air T = v sin a / 4 and covers d = v cos a T - 0.15 T^2 over the ground. Only the column
/// distance counts.
class BulletFlyingInfo {
public:
    BulletFlyingInfo(FixedPoint distance, FixedPoint degree);
    BulletFlyingInfo(FixedVector sourcePos, FixedVector targetPos, FixedPoint degree);
    BulletFlyingInfo(FixedVector sourcePos, FixedVector targetPos, DamageType damageType);

    DegInfo Deg;
    FixedPoint Speed;
    FixedPoint Time;
};

} // namespace zorvan

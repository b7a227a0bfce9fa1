/*
 * Solves a shell's launch speed and flight time from the ground distance and the elevation.
 */
#include "battle/units/BulletFlyingInfo.h"

#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "core/FixedMath.h"

namespace zorvan {

BulletFlyingInfo::BulletFlyingInfo(FixedPoint distance, FixedPoint degree) : Deg(Util::DegInfo(degree)) {
    // With t = v / 4 the flight equation becomes d = k t². At 45 degrees k is about 1.925, so a
    // distance of 7.7 gives t = 2, speed 8 and time 1.41. The elevation must keep k positive.
    FixedPoint k = Deg.Sin * (Define::HalfGravity * Deg.Cos - Define::AirResist * Deg.Sin);
    FixedPoint t = FixedMath::Sqrt(distance / k);
    Speed = Define::HalfGravity * t;
    Time = Deg.Sin * t;
}

BulletFlyingInfo::BulletFlyingInfo(FixedVector sourcePos, FixedVector targetPos, FixedPoint degree)
    : BulletFlyingInfo(FixedPoint::Abs(sourcePos.x - targetPos.x), degree) {}

BulletFlyingInfo::BulletFlyingInfo(FixedVector sourcePos, FixedVector targetPos, DamageType damageType)
    : BulletFlyingInfo(sourcePos, targetPos, FixedPoint(DamageTypeClass::BulletDegree(damageType))) {}

} // namespace zorvan

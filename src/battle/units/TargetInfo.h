#pragma once

#include "core/FixedVector.h"

#include <functional>
#include <memory>

namespace zorvan {

class UnitLogic;

/// A target as a weapon sees it: a unit, or the opposing side's base line, with its offset from the shooter (x
/// mirrored for the enemy side, so that positive x points forward).
class TargetInfo {
public:
    TargetInfo(UnitLogic* unit, FixedVector dist, bool isBase)
        : Unit(unit), Dist(dist), AbsDist(FixedVector::Abs(dist)), IsBase(isBase) {}

    UnitLogic* Unit;
    FixedVector Dist;
    FixedVector AbsDist;
    bool IsBase;
    bool IsUnit() const { return !IsBase; }

    static std::shared_ptr<TargetInfo> UnitTarget(UnitLogic* target, FixedVector dist);
    static std::shared_ptr<TargetInfo> BaseTarget(FixedVector dist);
    /// From the two units' positions, side-normalised.
    static std::shared_ptr<TargetInfo> UnitTarget(UnitLogic* target, const UnitLogic& unit);

    /// Above 0 when `a` ranks after `b`: nearest column first, then nearest row.
    static int DefaultComparer(const TargetInfo& a, const TargetInfo& b);
};

using TargetComparer = std::function<int(const TargetInfo& a, const TargetInfo& b)>;

/// Whether a collider lies in a weapon's range, and its offset from the shooter.
struct InRangeInfo {
    bool InRange = false;
    FixedVector Dist;

    explicit operator bool() const { return InRange; }
    InRangeInfo OutDist(FixedVector& dist) const {
        dist = Dist;
        return *this;
    }
};

} // namespace zorvan

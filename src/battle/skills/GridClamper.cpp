/*
 * Places a skill's box relative to a unit, keeps it inside the map and turns boxes into range
 * lines. The clamping is done in one frame for both sides: enemy positions are mirrored in x on
 * the way in and the results mirrored back. Lines that follow a ship carry an OnUpdate handler
 * which recomputes them from the ship's current position, either from the clamped box or by
 * cutting a line at the z bounds.
 */
#include "battle/skills/GridClamper.h"

#include "battle/units/Define.h"
#include "battle/units/GridMethods.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

GridCollider GridClamper::GetWorldCollider(FixedVector position, UnitSide side, FixedVector& clamped) const {
    const FixedPoint edge = FixedPoint(Define::MapBoundX) + FixedPoint::Half;
    FixedVector p = position;
    if (side == UnitSide::Enemy) {
        // With a bound of 10, an enemy at x 8 is handled as if at x 2.
        p.x = FixedPoint(Define::MapBoundX) - p.x;
    }
    if (Snap) {
        p = {p.x.Round(), p.y.Round(), p.z.Round()};
    }
    // MovePos changes the box it is called on, so it works on a copy and Range keeps its offset
    // from the unit.
    GridCollider box = Clone(Range);
    box.MovePos(p);
    FixedVector q = box.Pos();
    FixedVector half = box.HitBox() * FixedPoint::Half;
    if (ClampX) {
        // Only the far edge is limited. With a bound of 10 and a box 3 long, the centre goes no
        // further than 10.5 - 1.5 = 9.
        q.x = FixedPoint::Min(q.x, edge - half.x);
    }
    if (ClampZ) {
        // Keeps the box's low edge at -0.5 or above: a box 3 deep has its centre at z 1 at least.
        q.z = FixedPoint::Clamp(q.z, half.z - FixedPoint::Half, LineParam::MaxZ - half.z);
    }
    // The unit position from which Range would land exactly on the clamped box. It is taken before
    // mirroring back, because Range's offset is given in the unmirrored frame.
    clamped = q - Range.Pos();
    if (side == UnitSide::Enemy) {
        q.x = FixedPoint(Define::MapBoundX) - q.x;
        clamped.x = FixedPoint(Define::MapBoundX) - clamped.x;
    }
    box.SetPos(q);
    return box;
}

GridCollider GridClamper::GetWorldCollider(FixedVector position, UnitSide side) const {
    FixedVector clamped;
    return GetWorldCollider(position, side, clamped);
}

GridCollider GridClamper::GetWorldCollider(const UnitLogic& unit) const {
    return GetWorldCollider(unit.Pos(), unit.Side());
}

GridCollider GridClamper::GetWorldCollider(const UnitLogic& unit, FixedVector& clamped) const {
    return GetWorldCollider(unit.Pos(), unit.Side(), clamped);
}

FixedVector GridClamper::GetClampPos(FixedVector position, UnitSide side) const {
    FixedVector clamped;
    GetWorldCollider(position, side, clamped);
    return clamped;
}

FixedVector GridClamper::GetClampPos(const UnitLogic& unit) const {
    return GetClampPos(unit.Pos(), unit.Side());
}

// The box becomes a line along x through its centre, with its z size as the width. Fields not set
// here keep the values of the given param.
LineParam ToLineParam(const IGridCollider& collider, bool worldSpace, LineParam param) {
    FixedVector center = collider.Pos();
    param.Start = {HitBoxMin(collider).x, 0, center.z};
    param.End = {HitBoxMax(collider).x, 0, center.z};
    param.Width = collider.HitBox().z;
    param.UseWorldSpace = worldSpace;
    return param;
}

LineParam ToLineParam(const GridClamper& clamper, UnitSide side) {
    LineParam param;
    param.UseWorldSpace = true;
    param.OnUpdate = [clamper, side](LineParam& self, FixedVector objectPos) {
        // The running handler is stored in self.OnUpdate, which the assignment to self would
        // overwrite; it is held here and put back at the end.
        std::function<void(LineParam&, FixedVector)> keep = std::move(self.OnUpdate);
        FixedPoint extra = self.ExtraWidth;
        self = ToLineParam(clamper.GetWorldCollider(objectPos, side), true, self);
        self.ExtraWidth = extra;
        self.OnUpdate = std::move(keep);
    };
    return param;
}

// ExtraWidth is not carried over, so callers that need it set it themselves, as Clamp does.
LineParam Clone(const LineParam& param) {
    LineParam copy;
    copy.Start = param.Start;
    copy.End = param.End;
    copy.Width = param.Width;
    copy.UseWorldSpace = param.UseWorldSpace;
    copy.OnUpdate = param.OnUpdate;
    return copy;
}

LineParam Clamp(const LineParam& param, FixedVector objectPos) {
    FixedVector start = param.UseWorldSpace ? param.Start : objectPos + param.Start;
    FixedVector end = param.UseWorldSpace ? param.End : objectPos + param.End;
    FixedPoint cut;
    if (start.z > LineParam::MinZ && end.z < LineParam::MinZ) {
        cut = LineParam::MinZ;
    } else if (start.z < LineParam::MaxZ && end.z > LineParam::MaxZ) {
        cut = LineParam::MaxZ;
    } else {
        // A line is cut only where it leaves the z range from a start on the inner side of the
        // bound; all others come back unchanged.
        return param;
    }
    // Start and end lie strictly on opposite sides of the cut, so the divisor is never 0. For z
    // from 1 to 5 and a cut at 3, t is 0.5 and x ends halfway.
    FixedPoint t = (cut - start.z) / (end.z - start.z);
    FixedVector moved{start.x + t * (end.x - start.x), end.y, cut};
    LineParam copy = Clone(param);
    copy.ExtraWidth = param.ExtraWidth;
    copy.End = param.UseWorldSpace ? moved : moved - objectPos;
    return copy;
}

LineParam& ClampOnUpdate(LineParam& param) {
    // Each update cuts this full-length copy. Cutting the live line instead would leave it short
    // after the ship has moved away from the edge.
    LineParam base = Clone(param);
    param.OnUpdate = [base](LineParam& self, FixedVector objectPos) {
        std::function<void(LineParam&, FixedVector)> keep = std::move(self.OnUpdate);
        FixedPoint extra = self.ExtraWidth;
        LineParam cut = Clamp(base, objectPos);
        self.Start = cut.Start;
        self.End = cut.End;
        self.Width = cut.Width;
        self.UseWorldSpace = cut.UseWorldSpace;
        self.ExtraWidth = extra;
        self.OnUpdate = std::move(keep);
    };
    return param;
}

} // namespace zorvan

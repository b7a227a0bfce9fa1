#pragma once

#include "core/FixedVector.h"

namespace zorvan {

/// Anything with a box on the grid: `Pos` is its centre, `HitBox` its full extents (half of it reaches to each side).
class IGridCollider {
public:
    virtual ~IGridCollider() = default;
    virtual FixedVector Pos() const = 0;
    virtual FixedVector HitBox() const = 0;
};

/// A mutable box on the grid; its chained operations change it and return it. The class-wide colliders are shared:
/// `Clone` one before changing it.
class GridCollider : public IGridCollider {
public:
    /// Both with y replaced by 0.
    GridCollider(FixedVector pos, FixedVector hitBox);
    /// The box of an inclusive x and z range.
    GridCollider(FixedPoint minX, FixedPoint maxX, FixedPoint minZ, FixedPoint maxZ);

    FixedVector Pos() const override { return pos; }
    FixedVector HitBox() const override { return hitBox; }
    void SetPos(FixedVector value) { pos = value; }
    void SetHitBoxValue(FixedVector value) { hitBox = value; }

    GridCollider& MovePos(FixedPoint x, FixedPoint z);
    GridCollider& MovePos(FixedVector offset);
    GridCollider& SetHitBox(FixedPoint value);
    GridCollider& SetHitBox(FixedPoint x, FixedPoint z);
    GridCollider& SetHitBox(FixedVector value);
    GridCollider& ExtendHitBox(FixedPoint value);
    GridCollider& ExtendHitBox(FixedPoint x, FixedPoint z);
    GridCollider& ExtendHitBox(FixedVector value);

    /// Far off the map with a negative box: collides with and contains nothing.
    static const GridCollider& Empty();
    /// The map cells out to their edges: x -0.5..7.5, z -0.5..2.5.
    static const GridCollider& MapBound();
    /// Where aircraft, torpedoes and shells stay alive.
    static const GridCollider& AircraftBound();
    static const GridCollider& TorpedoBound();
    static const GridCollider& BulletBound();

private:
    FixedVector pos;
    FixedVector hitBox;
};

} // namespace zorvan

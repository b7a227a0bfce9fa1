/*
 * Represents boxes on the battle grid as a centre plus full extents, and supplies the shared
 * bounds of the field. Every chained operation returns the box itself, so the larger bounds are
 * made by growing a copy of `MapBound` in one expression. The shared boxes are built on first use
 * and handed out as const references, so the copy is what keeps `MapBound` unchanged.
 */
#include "battle/units/GridCollider.h"

namespace zorvan {

GridCollider::GridCollider(FixedVector pos, FixedVector hitBox) : pos(pos.x, 0, pos.z), hitBox(hitBox.x, 0, hitBox.z) {}

// The ends of a range may come in either order: 0 and 7 give centre 3.5 and extent 7 both ways.
GridCollider::GridCollider(FixedPoint minX, FixedPoint maxX, FixedPoint minZ, FixedPoint maxZ)
    : pos((minX + maxX) * FixedPoint::Half, 0, (minZ + maxZ) * FixedPoint::Half),
      hitBox(FixedPoint::Abs(maxX - minX), 0, FixedPoint::Abs(maxZ - minZ)) {}

GridCollider& GridCollider::MovePos(FixedPoint x, FixedPoint z) {
    pos += FixedVector(x, 0, z);
    return *this;
}

GridCollider& GridCollider::MovePos(FixedVector offset) {
    pos += offset;
    return *this;
}

GridCollider& GridCollider::SetHitBox(FixedPoint value) {
    hitBox = {value, 0, value};
    return *this;
}

GridCollider& GridCollider::SetHitBox(FixedPoint x, FixedPoint z) {
    hitBox = {x, 0, z};
    return *this;
}

GridCollider& GridCollider::SetHitBox(FixedVector value) {
    hitBox = {value.x, 0, value.z};
    return *this;
}

// Each side moves out by half the value, since the extents are full widths.
GridCollider& GridCollider::ExtendHitBox(FixedPoint value) {
    hitBox += FixedVector(value, 0, value);
    return *this;
}

GridCollider& GridCollider::ExtendHitBox(FixedPoint x, FixedPoint z) {
    hitBox += FixedVector(x, 0, z);
    return *this;
}

GridCollider& GridCollider::ExtendHitBox(FixedVector value) {
    hitBox += value;
    return *this;
}

const GridCollider& GridCollider::Empty() {
    // The negative extents put the minimum x at -95 and the maximum at -105, so no point lies
    // between.
    static const GridCollider empty({-100, -100, -100}, {-10, -10, -10});
    return empty;
}

const GridCollider& GridCollider::MapBound() {
    static const GridCollider bound = GridCollider(0, 7, 0, 2).ExtendHitBox(1);
    return bound;
}

const GridCollider& GridCollider::AircraftBound() {
    // Extents 16 by 7: x -4.5..11.5, z -2.5..4.5.
    static const GridCollider bound = GridCollider(MapBound()).ExtendHitBox(8, 4);
    return bound;
}

const GridCollider& GridCollider::TorpedoBound() {
    // Extents 11 by 3.5: x -2..9, z -0.75..2.75.
    static const GridCollider bound = GridCollider(MapBound()).ExtendHitBox(3, FixedPoint::Half);
    return bound;
}

const GridCollider& GridCollider::BulletBound() {
    static const GridCollider bound = GridCollider(MapBound()).ExtendHitBox(3, 1);
    return bound;
}

} // namespace zorvan

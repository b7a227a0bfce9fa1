/*
 * Creates the waypoints of a flight plan and resolves those bound to a unit. Factories return
 * shared waypoints, and decorators compute their position from the source at each call, so an
 * offset or override on a unit waypoint follows the unit.
 */
#include "battle/units/Waypoint.h"

#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {

bool Waypoint::UnitWaypoint::IsValid() const {
    return IsAlive(Unit);
}

// Dereferences the unit, so check IsValid first.
FixedVector Waypoint::UnitWaypoint::Pos() const {
    return Unit->SnapPos();
}

WaypointPtr Waypoint::Pause(FixedPoint duration) {
    return std::make_shared<PauseWaypoint>(duration);
}

WaypointPtr Waypoint::Pos(FixedVector pos) {
    return std::make_shared<PosWaypoint>(pos);
}

WaypointPtr Waypoint::Pos(FixedPoint x, FixedPoint y, FixedPoint z) {
    return Pos(FixedVector(x, y, z));
}

WaypointPtr Waypoint::Unit(UnitLogic* unit) {
    return std::make_shared<UnitWaypoint>(unit);
}

WaypointPtr Waypoint::AddOffset(const WaypointPtr& waypoint, FixedVector offset) {
    // Folds the offset into a fresh point: (1, 0, 2) plus (0, 3, 0) is (1, 3, 2). The new point
    // starts with its own arrival flag set to true, whatever the source's was.
    if (dynamic_cast<PosWaypoint*>(waypoint.get())) {
        return Pos(waypoint->Pos() + offset);
    }
    return std::make_shared<OffsetWaypoint>(waypoint, offset);
}

WaypointPtr Waypoint::AddOffset(const WaypointPtr& waypoint, FixedPoint x, FixedPoint y, FixedPoint z) {
    return AddOffset(waypoint, FixedVector(x, y, z));
}

WaypointPtr Waypoint::OverrideX(const WaypointPtr& waypoint, FixedPoint value) {
    return std::make_shared<OverrideXWaypoint>(waypoint, value);
}

WaypointPtr Waypoint::OverrideY(const WaypointPtr& waypoint, FixedPoint value) {
    return std::make_shared<OverrideYWaypoint>(waypoint, value);
}

WaypointPtr Waypoint::OverrideZ(const WaypointPtr& waypoint, FixedPoint value) {
    return std::make_shared<OverrideZWaypoint>(waypoint, value);
}

WaypointPtr Waypoint::SetAutoArrive(const WaypointPtr& waypoint, bool value) {
    // Changes the shared object, so every decorator over the same root sees the new flag.
    waypoint->SetAutoArrive(value);
    return waypoint;
}

} // namespace zorvan

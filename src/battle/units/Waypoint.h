#pragma once

#include "core/FixedVector.h"

#include <memory>

namespace zorvan {

class UnitLogic;

/// A point of a flight plan. Only a waypoint with `AutoArrive` is reached by coming near it; a waypoint whose
/// root is a pause is a wait, not a place. Decorators share validity and the arrival flag with the basic waypoint
/// at the bottom of their chain.
class IWaypoint {
public:
    virtual ~IWaypoint() = default;
    virtual bool IsValid() const = 0;
    virtual FixedVector Pos() const = 0;
    virtual IWaypoint* Root() = 0;
    virtual bool AutoArrive() const = 0;
    virtual void SetAutoArrive(bool value) = 0;
};

using WaypointPtr = std::shared_ptr<IWaypoint>;

class Waypoint {
public:
    class PauseWaypoint;
    class PosWaypoint;
    class UnitWaypoint;
    class OffsetWaypoint;
    class OverrideXWaypoint;
    class OverrideYWaypoint;
    class OverrideZWaypoint;

    static WaypointPtr Pause(FixedPoint duration);
    static WaypointPtr Pos(FixedVector pos);
    static WaypointPtr Pos(FixedPoint x, FixedPoint y, FixedPoint z);
    /// Valid while the unit is alive; its position is the unit's body centre.
    static WaypointPtr Unit(UnitLogic* unit);
    /// For a position waypoint a new one at the moved point (arriving on its own); else a decorator.
    static WaypointPtr AddOffset(const WaypointPtr& waypoint, FixedVector offset);
    static WaypointPtr AddOffset(const WaypointPtr& waypoint, FixedPoint x, FixedPoint y, FixedPoint z);
    static WaypointPtr OverrideX(const WaypointPtr& waypoint, FixedPoint value);
    static WaypointPtr OverrideY(const WaypointPtr& waypoint, FixedPoint value);
    static WaypointPtr OverrideZ(const WaypointPtr& waypoint, FixedPoint value);
    /// On the root for a decorator; returns the same waypoint.
    static WaypointPtr SetAutoArrive(const WaypointPtr& waypoint, bool value);
};

class Waypoint::PauseWaypoint final : public IWaypoint {
public:
    explicit PauseWaypoint(FixedPoint duration) : Duration(duration) {}
    bool IsValid() const override { return true; }
    FixedVector Pos() const override { return FixedVector::Zero; }
    IWaypoint* Root() override { return this; }
    bool AutoArrive() const override { return autoArrive; }
    void SetAutoArrive(bool value) override { autoArrive = value; }

    FixedPoint Duration;

private:
    bool autoArrive = true;
};

class Waypoint::PosWaypoint final : public IWaypoint {
public:
    explicit PosWaypoint(FixedVector pos) : pos(pos) {}
    bool IsValid() const override { return true; }
    FixedVector Pos() const override { return pos; }
    IWaypoint* Root() override { return this; }
    bool AutoArrive() const override { return autoArrive; }
    void SetAutoArrive(bool value) override { autoArrive = value; }

private:
    FixedVector pos;
    bool autoArrive = true;
};

class Waypoint::UnitWaypoint final : public IWaypoint {
public:
    explicit UnitWaypoint(UnitLogic* unit) : Unit(unit) {}
    bool IsValid() const override;
    FixedVector Pos() const override;
    IWaypoint* Root() override { return this; }
    bool AutoArrive() const override { return autoArrive; }
    void SetAutoArrive(bool value) override { autoArrive = value; }

    UnitLogic* Unit;

private:
    bool autoArrive = true;
};

/// The base of the decorators: a source waypoint, and the root of its chain.
class DecoratorWaypoint : public IWaypoint {
public:
    explicit DecoratorWaypoint(WaypointPtr source) : Source(std::move(source)) {}
    bool IsValid() const override { return Source->Root()->IsValid(); }
    IWaypoint* Root() override { return Source->Root(); }
    bool AutoArrive() const override { return Source->Root()->AutoArrive(); }
    void SetAutoArrive(bool value) override { Source->Root()->SetAutoArrive(value); }

    WaypointPtr Source;
};

class Waypoint::OffsetWaypoint final : public DecoratorWaypoint {
public:
    OffsetWaypoint(WaypointPtr source, FixedVector offset) : DecoratorWaypoint(std::move(source)), Offset(offset) {}
    FixedVector Pos() const override { return Source->Pos() + Offset; }

    FixedVector Offset;
};

class Waypoint::OverrideXWaypoint final : public DecoratorWaypoint {
public:
    OverrideXWaypoint(WaypointPtr source, FixedPoint value) : DecoratorWaypoint(std::move(source)), Value(value) {}
    FixedVector Pos() const override { return {Value, Source->Pos().y, Source->Pos().z}; }

    FixedPoint Value;
};

class Waypoint::OverrideYWaypoint final : public DecoratorWaypoint {
public:
    OverrideYWaypoint(WaypointPtr source, FixedPoint value) : DecoratorWaypoint(std::move(source)), Value(value) {}
    FixedVector Pos() const override { return {Source->Pos().x, Value, Source->Pos().z}; }

    FixedPoint Value;
};

class Waypoint::OverrideZWaypoint final : public DecoratorWaypoint {
public:
    OverrideZWaypoint(WaypointPtr source, FixedPoint value) : DecoratorWaypoint(std::move(source)), Value(value) {}
    FixedVector Pos() const override { return {Source->Pos().x, Source->Pos().y, Value}; }

    FixedPoint Value;
};

} // namespace zorvan

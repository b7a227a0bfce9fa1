#pragma once

#include "battle/lockstep/LsAgent.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/UnitSide.h"
#include "battle/units/Waypoint.h"
#include "core/CompositeDisposable.h"
#include "core/ReactiveProperty.h"
#include "core/Subject.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace zorvan {

class TargetInfo;

/// One group of planes flying as one agent: a frozen attack snapshot, a pool of hit points shared by its planes,
/// and a flight plan of waypoints. It strikes at its attack waypoint, looks for a further target while it has not
/// struck, and leaves afterwards. Made with `Create`, which finishes the set-up once the group is shared.
class AircraftLogic : public LsAgent, public ISimulate {
public:
    using Arrival = std::function<void()>;

    static constexpr FixedPoint DefaultAcceleration = 4;
    static constexpr FixedPoint CruisingAltitude = 1;
    static const FixedVector& DefaultLeavingVelocity();
    static const FixedVector& StartPos();

    template <typename T = AircraftLogic>
    static std::shared_ptr<T> Create(std::shared_ptr<zorvan::AttackSnapshot> snapshot,
                                     std::optional<bool> registerGroup = std::nullopt) {
        auto group = std::make_shared<T>(std::move(snapshot));
        group->Build(registerGroup.value_or(true));
        return group;
    }
    explicit AircraftLogic(std::shared_ptr<zorvan::AttackSnapshot> snapshot);

    std::shared_ptr<zorvan::AttackSnapshot> AttackSnapshot;
    UnitLogic* Ship = nullptr;
    UnitLogic* Target = nullptr;
    FixedPoint MaxHp;
    ReactiveProperty<FixedPoint> Hp;
    int GroupCount = 1;
    ReactiveProperty<int> CurrentCount;
    int SkinId = 0;
    bool AlreadyAttacked = false;
    bool Warping = false;
    FixedVector Pos;
    FixedVector Velocity;
    FixedVector TargetVelocity;
    bool TargetVelocityLocked = false;
    FixedPoint Speed;
    FixedPoint ArrivalThreshold;
    FixedPoint Acceleration = DefaultAcceleration;
    bool Rotatable = true;
    std::optional<FixedVector> LeavingVelocity;
    int WaypointIndex = 0;
    std::vector<std::pair<WaypointPtr, Arrival>> WaypointList;

    UnitSide Side() const;
    FixedVector SeaPos() const { return {Pos.x, 0, Pos.z}; }
    /// No lower bound: the group ends when its hit points first reach 0.
    void TakeDamage(FixedPoint value);
    virtual FixedPoint DefaultSpeed() const { return 2; }
    virtual FixedVector DefaultAttackOffset() const { return FixedVector::Zero; }
    virtual std::shared_ptr<AttackInfo::Procedure> NewProcedure();
    virtual void OnArriveAttackWaypoint(UnitLogic* target);

    AircraftLogic& SetMaxHp(FixedPoint value);
    AircraftLogic& SetAttackSnapshot(std::shared_ptr<zorvan::AttackSnapshot> value);
    AircraftLogic& SetSkin(int value);
    AircraftLogic& SetPos(FixedVector value, bool warp);
    AircraftLogic& SetVelocity(FixedVector value);
    AircraftLogic& SetSpeed(FixedPoint value);
    AircraftLogic& SetAcceleration(FixedPoint value);
    AircraftLogic& SetRotatable(bool value);
    AircraftLogic& SetLeavingVelocity(std::optional<FixedVector> value);
    AircraftLogic& AddRawWaypoint(WaypointPtr waypoint, Arrival onArrive = nullptr);
    /// Flown at the cruising altitude.
    AircraftLogic& AddWaypoint(WaypointPtr waypoint, Arrival onArrive = nullptr);
    AircraftLogic& AddAttackWaypoint(UnitLogic* target, FixedVector offset, Arrival onArrive = nullptr);
    AircraftLogic& AddAttackWaypoint(UnitLogic* target, Arrival onArrive = nullptr);
    AircraftLogic& ClearWaypointList();

    void Simulate() override;

    /// The waypoint flown to now, or null; for the state dump.
    const IWaypoint* CurrentWaypoint() const { return waypoint.get(); }
    std::optional<FixedPoint> PauseTime() const { return pauseTime; }

protected:
    /// The set-up that needs the group's own kind: position, speed and registration.
    virtual void Build(bool registerGroup);
    void OnDispose() override;

private:
    void WaypointArrived();
    WaypointPtr NextWaypoint();
    std::shared_ptr<TargetInfo> SearchNextTarget() const;

    std::optional<FixedPoint> pauseTime;
    WaypointPtr waypoint;
    CompositeDisposable watches;
};

/// What a torpedo bomber dropped: the torpedoes run once the drop delay has passed.
struct TorpedoBomberDropInfo {
    class TorpedoBomberLogic* Bomber = nullptr;
    FixedVector DropPos;
    FixedPoint DropDelay;
    std::vector<std::shared_ptr<TorpedoLogic>> TorpedoList;
};

/// Drops one torpedo per plane at its attack waypoint, spread over `TorpedoWidth`.
class TorpedoBomberLogic final : public AircraftLogic {
public:
    explicit TorpedoBomberLogic(std::shared_ptr<zorvan::AttackSnapshot> snapshot)
        : AircraftLogic(std::move(snapshot)) {}

    FixedPoint TorpedoWidth = FixedPoint::Half;
    FixedPoint DropDelay = FixedPoint::Tenth;
    Subject<std::shared_ptr<TorpedoBomberDropInfo>> DropSubject;

    FixedPoint DefaultSpeed() const override { return FixedPoint(120) / FixedPoint(100); }
    FixedVector DefaultAttackOffset() const override;
    void OnArriveAttackWaypoint(UnitLogic* target) override;
    std::shared_ptr<TorpedoLogic> NewTorpedo();

    TorpedoBomberLogic& SetTorpedoWidth(FixedPoint value);
    TorpedoBomberLogic& SetDropDelay(FixedPoint value);

protected:
    void OnDispose() override;
};

/// What a dive bomber dropped, for the bomb views.
struct DiveBomberDropInfo {
    class DiveBomberLogic* Bomber = nullptr;
    AttackInfoPtr AttackInfo;
    int Index = 0;
};

/// Drops one bomb per plane at its attack waypoint; each lands `BombingDelay` later.
class DiveBomberLogic final : public AircraftLogic {
public:
    explicit DiveBomberLogic(std::shared_ptr<zorvan::AttackSnapshot> snapshot) : AircraftLogic(std::move(snapshot)) {}

    FixedPoint BombingDelay = FixedPoint::Half;
    Subject<std::shared_ptr<DiveBomberDropInfo>> DropSubject;

    FixedVector DefaultAttackOffset() const override;
    std::shared_ptr<AttackInfo::Procedure> NewProcedure() override;
    void OnArriveAttackWaypoint(UnitLogic* target) override;

    DiveBomberLogic& SetBombingDelay(FixedPoint value);

protected:
    void OnDispose() override;
};

} // namespace zorvan

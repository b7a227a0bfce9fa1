/*
 * Flies a group of planes along its waypoints in steps of a tenth of a time unit and strikes at
 * the attack waypoint. Create runs Build, which fills the group from its attack snapshot; chained
 * setters then lay out the plan. Simulate picks a waypoint through NextWaypoint, steers, moves and
 * calls WaypointArrived, whose action triggers the strike. The torpedo and dive bomber kinds
 * override that strike. Hit points drive the plane count, and reaching zero disposes the group.
 */
#include "battle/units/AircraftLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/GridRange.h"
#include "battle/units/Sides.h"
#include "battle/units/TargetInfo.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "battle/units/WeaponLogic.h"

namespace zorvan {

const FixedVector& AircraftLogic::DefaultLeavingVelocity() {
    static const FixedVector velocity = Util::DegXY(20, 10);
    return velocity;
}

const FixedVector& AircraftLogic::StartPos() {
    static const FixedVector pos{FixedPoint::Half, CruisingAltitude, 0};
    return pos;
}

AircraftLogic::AircraftLogic(std::shared_ptr<zorvan::AttackSnapshot> snapshot) : AttackSnapshot(std::move(snapshot)) {}

// Needs the finished, shared object: it relies on virtual overrides and shared_from_this, and
// neither works yet inside the constructor.
void AircraftLogic::Build(bool registerGroup) {
    Register();
    GroupCount = AttackSnapshot->WeaponCount;
    Ship = AttackSnapshot->Unit;
    if (AttackSnapshot->Weapon) {
        SkinId = AttackSnapshot->Weapon->Master->AircraftSkin;
    } else {
        SkinId = GetDefaultAircraftSkinId(Ship, AttackSnapshot->DamageType);
    }
    MaxHp = AttackSnapshot->AircraftHp;
    Hp.Set(MaxHp);
    auto count = [this](FixedPoint hp) {
        // A started share counts as a whole plane: of 4 planes with 100 hit points, 51 left gives
        // 3, 50 gives 2, and 100 stays 4. The added thousandth also avoids division by zero when
        // MaxHp is 0; negative hit points clamp to 0 planes.
        FixedPoint share = FixedPoint(GroupCount) * hp / (MaxHp + FixedPoint::Thousandth);
        return std::clamp(share.CeilToInt(), 0, GroupCount);
    };
    CurrentCount.Set(count(Hp.Value()));
    Hp.Subscribe([this, count](FixedPoint hp) {
          // The count goes first, so its observers see 0 planes before Dispose ends the property.
          CurrentCount.Set(count(hp));
          if (hp <= FixedPoint::Zero) {
              Dispose();
          }
      }).AddTo(watches);
    Pos = Ship->Pos() + Norm(Side(), StartPos());
    SetSpeed(DefaultSpeed());
    Acceleration = DefaultAcceleration;
    LeavingVelocity = Norm(Side(), DefaultLeavingVelocity());
    // A group born without hit points is already gone: it must not become an anti-air target for good.
    if (registerGroup && !IsDisposed()) {
        GameManager::RegisterAircraft(std::static_pointer_cast<AircraftLogic>(shared_from_this()));
    }
}

UnitSide AircraftLogic::Side() const {
    return Ship->Side();
}

void AircraftLogic::TakeDamage(FixedPoint value) {
    Hp.Set(Hp.Value() - value);
}

std::shared_ptr<AttackInfo::Procedure> AircraftLogic::NewProcedure() {
    return AttackSnapshot->ToProcedure();
}

void AircraftLogic::OnArriveAttackWaypoint(UnitLogic*) {
    AlreadyAttacked = true;
}

// Keeps the remaining share: 60 of 100 becomes 120 of 200. MaxHp changes first because the Hp
// subscription divides by it. The old maximum must not be zero.
AircraftLogic& AircraftLogic::SetMaxHp(FixedPoint value) {
    FixedPoint old = MaxHp;
    MaxHp = value;
    Hp.Set(Hp.Value() * value / old);
    return *this;
}

// Swaps only the snapshot; Ship, GroupCount, skin and hit points keep what Build took from the
// earlier one.
AircraftLogic& AircraftLogic::SetAttackSnapshot(std::shared_ptr<zorvan::AttackSnapshot> value) {
    AttackSnapshot = std::move(value);
    return *this;
}

AircraftLogic& AircraftLogic::SetSkin(int value) {
    SkinId = value;
    return *this;
}

AircraftLogic& AircraftLogic::SetPos(FixedVector value, bool warp) {
    Pos = value;
    Warping = warp;
    return *this;
}

AircraftLogic& AircraftLogic::SetVelocity(FixedVector value) {
    Velocity = value;
    return *this;
}

AircraftLogic& AircraftLogic::SetSpeed(FixedPoint value) {
    Speed = value;
    // The distance flown in one step, squared for comparison with LengthSquared: speed 2 gives 0.2
    // and a threshold of 0.04.
    FixedPoint step = value * FixedPoint::Tenth;
    ArrivalThreshold = step * step;
    return *this;
}

AircraftLogic& AircraftLogic::SetAcceleration(FixedPoint value) {
    Acceleration = value;
    return *this;
}

AircraftLogic& AircraftLogic::SetRotatable(bool value) {
    Rotatable = value;
    return *this;
}

AircraftLogic& AircraftLogic::SetLeavingVelocity(std::optional<FixedVector> value) {
    LeavingVelocity = value;
    return *this;
}

AircraftLogic& AircraftLogic::AddRawWaypoint(WaypointPtr point, Arrival onArrive) {
    WaypointList.emplace_back(std::move(point), std::move(onArrive));
    return *this;
}

AircraftLogic& AircraftLogic::AddWaypoint(WaypointPtr point, Arrival onArrive) {
    return AddRawWaypoint(Waypoint::OverrideY(point, CruisingAltitude), std::move(onArrive));
}

AircraftLogic& AircraftLogic::AddAttackWaypoint(UnitLogic* target, FixedVector offset, Arrival onArrive) {
    Target = target;
    auto action = [this, target, onArrive] {
        OnArriveAttackWaypoint(target);
        if (onArrive) {
            onArrive();
        }
    };
    return AddWaypoint(Waypoint::AddOffset(Waypoint::Unit(target), offset), action);
}

AircraftLogic& AircraftLogic::AddAttackWaypoint(UnitLogic* target, Arrival onArrive) {
    return AddAttackWaypoint(target, DefaultAttackOffset(), std::move(onArrive));
}

AircraftLogic& AircraftLogic::ClearWaypointList() {
    WaypointList.clear();
    return *this;
}

void AircraftLogic::WaypointArrived() {
    if (WaypointIndex < static_cast<int>(WaypointList.size())) {
        // A copy: the action may add to the list it comes from.
        Arrival action = WaypointList[static_cast<size_t>(WaypointIndex)].second;
        // Advanced before the action runs, so that the action already finds this waypoint behind
        // it.
        ++WaypointIndex;
        if (action) {
            action();
        }
    }
    waypoint = nullptr;
}

// An index below the list size is a planned waypoint; equal to it, the plan is used up and a
// decision is due; one above it, the group is leaving and keeps its TargetVelocity. Invalid
// waypoints are passed over without running their actions.
WaypointPtr AircraftLogic::NextWaypoint() {
    while (WaypointIndex <= static_cast<int>(WaypointList.size())) {
        if (WaypointIndex < static_cast<int>(WaypointList.size())) {
            WaypointPtr entry = WaypointList[static_cast<size_t>(WaypointIndex)].first;
            if (entry && entry->IsValid()) {
                return entry;
            }
            ++WaypointIndex;
            continue;
        }
        if (AlreadyAttacked || !AttackSnapshot->Weapon) {
            if (LeavingVelocity) {
                TargetVelocity = *LeavingVelocity;
            } else {
                // Carries on along the current heading; the tiny forward vector gives a direction
                // when the velocity is zero.
                TargetVelocity = (Velocity + ForwardVector(Side(), FixedPoint::Thousandth)).Normalized() * 10;
            }
            ++WaypointIndex;
            return nullptr;
        }
        if (auto next = SearchNextTarget()) {
            // The new entry lands at WaypointIndex itself, so its arrival action is found there
            // later.
            AddAttackWaypoint(next->Unit);
            return WaypointList.back().first;
        }
        // The index stays put, so the search repeats on each step while the group flies straight
        // ahead. The lock sets this heading once, until a waypoint steers again.
        if (!TargetVelocityLocked) {
            TargetVelocity = ForwardVector(Side(), Speed);
            TargetVelocityLocked = true;
        }
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<TargetInfo> AircraftLogic::SearchNextTarget() const {
    std::shared_ptr<TargetInfo> kept;
    for (const auto& [id, unit] : Ship->EnemyUnits()) {
        FixedVector relative = Norm(Side(), unit->Pos() - SeaPos());
        if (!InRange(relative, GridRange::AircraftNext())) {
            continue;
        }
        auto info = TargetInfo::UnitTarget(unit, relative);
        // Strictly greater, so the first unit found wins a tie.
        if (!kept || TargetInfo::DefaultComparer(*kept, *info) > 0) {
            kept = info;
        }
    }
    return kept;
}

void AircraftLogic::Simulate() {
    // An arrival action or Dispose may release the last outside reference in mid-step.
    auto keep = KeepAlive();
    FixedPoint now = LsManager::FrameTime();
    if (pauseTime) {
        if (*pauseTime > now) {
            return;
        }
        pauseTime.reset();
        // The pause waypoint's own action runs when the pause ends, not when it begins.
        WaypointArrived();
    }
    if (!waypoint || !waypoint->IsValid()) {
        waypoint = NextWaypoint();
        // Root looks beneath the wrapper that AddWaypoint puts on for the altitude. A duration of
        // 2 met at time 5 holds the group still until 7.
        if (waypoint && dynamic_cast<Waypoint::PauseWaypoint*>(waypoint->Root())) {
            pauseTime = now + static_cast<Waypoint::PauseWaypoint*>(waypoint->Root())->Duration;
            return;
        }
    }
    if (waypoint) {
        FixedVector d = waypoint->Pos() - Pos;
        FixedPoint r = d.Length();
        // Nearer than 1, a waypoint without automatic arrival slows the group: at distance 0.5 and
        // speed 2 the target speed is 1.
        if (!waypoint->AutoArrive() && r < FixedPoint::One) {
            r = FixedPoint::One;
        }
        // A group on the very spot of its waypoint has nowhere to head: it stops there.
        TargetVelocity = r == FixedPoint::Zero ? FixedVector::Zero : d * (Speed / r);
        TargetVelocityLocked = false;
    } else if (!Contains(&GridCollider::AircraftBound(), SeaPos())) {
        Dispose();
        return;
    }
    // At the default acceleration of 4 the velocity changes by at most 0.4 a step, so turns are
    // gradual.
    Velocity = FixedVector::MoveTowards(Velocity, TargetVelocity, Acceleration * FixedPoint::Tenth);
    Pos += Velocity * FixedPoint::Tenth;
    if (waypoint && waypoint->AutoArrive() && (Pos - waypoint->Pos()).LengthSquared() <= ArrivalThreshold) {
        WaypointArrived();
    }
}

void AircraftLogic::OnDispose() {
    // The subscriptions go first, so that closing Hp can't call back through them.
    watches.Dispose();
    Hp.Dispose();
    CurrentCount.Dispose();
    GameManager::DisposeAircraft(*this);
}

FixedVector TorpedoBomberLogic::DefaultAttackOffset() const {
    return BackVector(Side());
}

std::shared_ptr<TorpedoLogic> TorpedoBomberLogic::NewTorpedo() {
    auto torpedo = TorpedoLogic::Create(Ship, NewProcedure());
    torpedo->SetPos(SeaPos()).SetSpeed(Define::DefaultBomberTorpedoSpeed);
    FixedPoint travel = Define::DefaultBomberTorpedoTravelDist;
    if (AttackSnapshot->Weapon) {
        travel = FixedPoint(static_cast<int32_t>(AttackSnapshot->Weapon->Range));
    }
    torpedo->SetTravelDist(travel);
    return torpedo;
}

void TorpedoBomberLogic::OnArriveAttackWaypoint(UnitLogic* target) {
    AircraftLogic::OnArriveAttackWaypoint(target);
    auto drop = std::make_shared<TorpedoBomberDropInfo>();
    drop->Bomber = this;
    drop->DropPos = SeaPos();
    drop->DropDelay = DropDelay;
    // Counts the planes still flying on arrival, so losses on the way mean fewer torpedoes.
    for (FixedPoint offset : Util::SplitOffset(CurrentCount.Value(), TorpedoWidth)) {
        auto torpedo = NewTorpedo();
        torpedo->SetPosDelta({0, 0, offset});
        drop->TorpedoList.push_back(torpedo);
    }
    DropSubject.OnNext(drop);
    // The timer holds the drop info and not the group, so the torpedoes start even if the bomber
    // is gone by then.
    LsObservable::Timer(DropDelay).Subscribe([drop](int32_t) {
        for (const auto& torpedo : drop->TorpedoList) {
            torpedo->DoneCreating();
        }
    });
}

TorpedoBomberLogic& TorpedoBomberLogic::SetTorpedoWidth(FixedPoint value) {
    TorpedoWidth = value;
    return *this;
}

TorpedoBomberLogic& TorpedoBomberLogic::SetDropDelay(FixedPoint value) {
    DropDelay = value;
    return *this;
}

void TorpedoBomberLogic::OnDispose() {
    DropSubject.OnCompleted();
    AircraftLogic::OnDispose();
}

FixedVector DiveBomberLogic::DefaultAttackOffset() const {
    return BackVector(Side(), FixedPoint::Half);
}

std::shared_ptr<AttackInfo::Procedure> DiveBomberLogic::NewProcedure() {
    auto procedure = AircraftLogic::NewProcedure();
    procedure->SetDelay(BombingDelay);
    return procedure;
}

void DiveBomberLogic::OnArriveAttackWaypoint(UnitLogic* target) {
    AircraftLogic::OnArriveAttackWaypoint(target);
    // One procedure serves the whole group and yields a separate attack info for each plane left,
    // delayed by BombingDelay.
    auto procedure = NewProcedure();
    procedure->SetTarget(target);
    for (int i = 0; i < CurrentCount.Value(); ++i) {
        AttackInfoPtr info = procedure->CreateInfo();
        DropBomb(info, this, i);
        info->Apply();
    }
}

DiveBomberLogic& DiveBomberLogic::SetBombingDelay(FixedPoint value) {
    BombingDelay = value;
    return *this;
}

void DiveBomberLogic::OnDispose() {
    DropSubject.OnCompleted();
    AircraftLogic::OnDispose();
}

} // namespace zorvan

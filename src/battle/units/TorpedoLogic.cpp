/*
 * Flies a torpedo in a straight line until it hits a unit, strikes the player's base or is
 * exhausted. Setters adjust a new torpedo and refresh its cached step and end point; DoneCreating
 * then registers and announces it. Simulate moves it, and LateSimulate tests the position reached:
 * units first, then the base, then the end of the run. Damage goes through Procedure, and disposal
 * completes the torpedo's three event streams.
 */
#include "battle/units/TorpedoLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"

namespace zorvan {

std::shared_ptr<TorpedoLogic> TorpedoLogic::Create(UnitLogic* launcher,
                                                   std::shared_ptr<AttackInfo::Procedure> procedure) {
    return LsAgent::Create<TorpedoLogic>(false, launcher, std::move(procedure));
}

namespace {

std::shared_ptr<AttackInfo::Procedure> OwnProcedure(UnitLogic* launcher) {
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(launcher).SetPower(launcher->Status->TorpedoPower->Final()).SetDamageType(DamageType::Torpedo);
    return procedure;
}

} // namespace

TorpedoLogic::TorpedoLogic(UnitLogic* launcher, std::shared_ptr<AttackInfo::Procedure> procedure)
    : Launcher(launcher), Procedure(procedure ? std::move(procedure) : OwnProcedure(launcher)),
      TravelDist(Define::DefaultTorpedoTravelDist), pos(launcher->Pos()) {
    // The initialiser list has already set the launcher, position and distance, which SetDirection
    // needs for the side and the end point. SetDirection also redoes the step that SetSpeed
    // computes before a direction is given.
    SetSpeed(Define::DefaultTorpedoSpeed);
    SetDirection(FixedVector(1, 0, 0));
}

FixedVector TorpedoLogic::HitBox() const {
    return Define::TorpedoHitBox;
}

UnitSide TorpedoLogic::Side() const {
    return Launcher->Side();
}

void TorpedoLogic::UpdateDelta() {
    DeltaOffset = Direction * (Speed * LsManager::DeltaTime);
    DeltaDist = DeltaOffset.Length();
}

void TorpedoLogic::UpdateFinalPos() {
    // Depends on position, direction and distance, so a setter that changes one of them has to
    // call this. Simulate advances the position and shortens the distance together, which leaves
    // the end point in place.
    FinalPos = pos + Direction * TravelDist;
}

TorpedoLogic& TorpedoLogic::SetPos(FixedVector value) {
    pos = value;
    UpdateFinalPos();
    return *this;
}

TorpedoLogic& TorpedoLogic::SetPosDelta(FixedVector delta) {
    return SetPos(pos + delta);
}

TorpedoLogic& TorpedoLogic::SetTravelDist(FixedPoint dist) {
    TravelDist = dist;
    UpdateFinalPos();
    return *this;
}

TorpedoLogic& TorpedoLogic::SetSpeed(FixedPoint speed) {
    // A zero or negative speed becomes 0.001; with no step at all the remaining distance would
    // never run down.
    Speed = FixedPoint::Max(speed, FixedPoint::Thousandth);
    UpdateDelta();
    return *this;
}

TorpedoLogic& TorpedoLogic::SetDirection(FixedVector direction) {
    // Only the size of x counts and the side picks its sign, so callers give one direction for
    // both sides. An angle of 120 degrees therefore flies like 60.
    direction.x = FixedPoint::Abs(direction.x) * FixedPoint(Pick(Side(), 1, -1));
    Direction = direction.Normalized();
    UpdateDelta();
    UpdateFinalPos();
    return *this;
}

TorpedoLogic& TorpedoLogic::SetDirection(FixedPoint degree) {
    zorvan::DegInfo angle = Util::DegInfo(degree);
    return SetDirection(FixedVector(angle.Cos, 0, angle.Sin));
}

TorpedoLogic& TorpedoLogic::SetAvailableDelay(FixedPoint delay) {
    AvailableDelay = delay;
    return *this;
}

TorpedoLogic& TorpedoLogic::SetPower(FixedPoint power) {
    Procedure->SetPower(power);
    return *this;
}

TorpedoLogic& TorpedoLogic::SetHitRateDelta(FixedPoint delta) {
    Procedure->SetHitRateDelta(delta);
    return *this;
}

TorpedoLogic& TorpedoLogic::SetDamageType(DamageType damageType) {
    Procedure->SetDamageType(damageType);
    return *this;
}

TorpedoLogic& TorpedoLogic::SetFloodRate(FixedPoint value) {
    Procedure->SetFloodRate(value);
    return *this;
}

TorpedoLogic& TorpedoLogic::SetFloodRateDelta(FixedPoint delta) {
    Procedure->SetFloodRateDelta(delta);
    return *this;
}

TorpedoLogic& TorpedoLogic::DoneCreating() {
    if (Created) {
        return *this;
    }
    Created = true;
    // The delay becomes a fixed time here, so SetAvailableDelay has no effect afterwards.
    AvailableTime = LsManager::FrameTime() + AvailableDelay;
    Register();
    auto self = std::static_pointer_cast<TorpedoLogic>(shared_from_this());
    GameManager::RegisterTorpedo(self);
    // Subscribers are told last, when the torpedo is already registered and its available time is
    // set.
    Launcher->TorpedoSubject.OnNext(self);
    return *this;
}

bool TorpedoLogic::CanHitPlayerBase(const TorpedoLogic& torpedo) {
    return CanHitPlayerBase(torpedo.Side(), torpedo.Procedure->DamageType());
}

bool TorpedoLogic::CanHitPlayerBase(UnitSide side, DamageType damageType) {
    return side == UnitSide::Enemy && damageType == DamageType::Torpedo;
}

bool TorpedoLogic::CanReachPlayerBase(FixedPoint finalX) {
    // Looser than the strike line at -1: a run that ends at -0.7 passes this test but is exhausted
    // without a strike.
    return finalX <= -FixedPoint::Half;
}

void TorpedoLogic::Simulate() {
    if (TravelDist <= FixedPoint::Zero) {
        return;
    }
    // With 1.0 left and a step of 0.3, three frames leave 0.1 and the fourth goes to the end
    // point. An exact match goes there too.
    if (TravelDist > DeltaDist) {
        pos += DeltaOffset;
        TravelDist -= DeltaDist;
        return;
    }
    // The last step lands on the end point itself: summed steps drift by a few raw units, and an end point of
    // exactly -1 must reach the base's strike line.
    pos = FinalPos;
    TravelDist = FixedPoint::Zero;
}

void TorpedoLogic::LateSimulate() {
    auto keep = KeepAlive();
    // The delay holds back unit hits only; the base strike and exhaustion below do not wait for
    // it.
    if (LsManager::FrameTime() >= AvailableTime) {
        // A copy: applying may kill and so change the registry.
        std::vector<UnitLogic*> enemies;
        for (const auto& [id, unit] : Launcher->EnemyUnits()) {
            enemies.push_back(unit);
        }
        for (UnitLogic* unit : enemies) {
            if (!CollideWith(this, unit)) {
                continue;
            }
            Procedure->SetTarget(unit);
            Procedure->Apply(&attackSubject);
            hitSubject.OnNext(unit);
            Dispose();
            // The first colliding unit in the list ends the torpedo, so no second one is tried.
            return;
        }
    }
    bool inBound = Contains(&GridCollider::TorpedoBound(), pos);
    if (CanHitPlayerBase(*this) && CanReachPlayerBase(FinalPos.x)) {
        if (pos.x <= FixedPoint(-1)) {
            Procedure->SetTargetPos({0, pos.y, pos.z});
            AttackInfoPtr info = Procedure->CreateInfo();
            info->AfterDamage([](const DamageInfoPtr& damage) { GameManager::PlayerBaseTakeDamage(damage); });
            info->Apply(&attackSubject);
            // The hit stream carries units, so the base is announced as a dummy unit at the struck
            // position.
            hitSubject.OnNext(DummyUnit::Create(Launcher, Procedure->TargetPos(), 1).get());
            Dispose();
            return;
        }
        // A run that stops short of the strike line would otherwise never end: it is spent like any torpedo.
        if (inBound && TravelDist > FixedPoint::Zero) {
            return;
        }
        Exhaust();
        return;
    }
    if (TravelDist > FixedPoint::Zero && inBound) {
        return;
    }
    Exhaust();
}

void TorpedoLogic::Exhaust() {
    // Announced before Dispose, because OnDispose completes this stream and subscribers would then
    // hear nothing.
    exhaustSubject.OnNext(this);
    Dispose();
}

void TorpedoLogic::OnDispose() {
    attackSubject.OnCompleted();
    hitSubject.OnCompleted();
    exhaustSubject.OnCompleted();
    GameManager::DisposeTorpedo(*this);
}

} // namespace zorvan

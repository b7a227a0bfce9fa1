/*
 * Flies a shot over the grid and turns its first contact into an attack. The constructor sets
 * defaults, chained setters adjust them, and DoneCreating registers the shot and publishes its
 * record. Simulate then advances the position, and LateSimulate tests for a hit before it tests
 * for the end of the flight. Either outcome is announced on a subject and followed by disposal,
 * which completes the streams.
 */
#include "battle/units/BulletColliderLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/Define.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/Util.h"

namespace zorvan {

std::shared_ptr<BulletColliderLogic> BulletColliderLogic::Create(UnitLogic* launcher,
                                                                 std::shared_ptr<AttackInfo::Procedure> procedure) {
    return LsAgent::Create<BulletColliderLogic>(false, launcher, std::move(procedure));
}

namespace {

std::shared_ptr<AttackInfo::Procedure> OwnProcedure(UnitLogic* launcher) {
    auto procedure = AttackInfo::NewProcedure();
    // The gun power is read once, when the shot is built.
    procedure->SetSource(launcher).SetPower(launcher->Status->GunPower->Final());
    return procedure;
}

} // namespace

BulletColliderLogic::BulletColliderLogic(UnitLogic* launcher, std::shared_ptr<AttackInfo::Procedure> procedure)
    : Launcher(launcher), Procedure(procedure ? std::move(procedure) : OwnProcedure(launcher)),
      TravelDist(Define::DefaultBulletTravelDist), pos(launcher->Pos()), lerp(launcher->Pos(), Define::BulletHitBox) {
    SetSpeed(Define::DefaultBulletSpeed);
    // This call also computes FinalPos, which SetSpeed leaves alone.
    SetDirection(FixedVector(1, 0, 0), false);
    lerp = Clone(*this);
}

FixedVector BulletColliderLogic::HitBox() const {
    return Define::BulletHitBox;
}

UnitSide BulletColliderLogic::Side() const {
    return Launcher->Side();
}

WeaponLogic* BulletColliderLogic::Weapon() const {
    return Procedure ? Procedure->Weapon : nullptr;
}

zorvan::DamageType BulletColliderLogic::DamageType() const {
    return Procedure ? Procedure->DamageType() : zorvan::DamageType::None;
}

// Needed after a change of Speed or Direction, since Simulate uses the stored step. At speed 6 and
// a frame of 1/30 the step is 0.2 long.
void BulletColliderLogic::UpdateDelta() {
    DeltaOffset = Direction * (Speed * LsManager::DeltaTime);
    DeltaDist = DeltaOffset.Length();
}

// Counts from the present position over the distance left. Simulate shifts both by the same
// amount, so the end point holds during flight without a new call.
void BulletColliderLogic::UpdateFinalPos() {
    FinalPos = pos + Direction * TravelDist;
}

BulletColliderLogic& BulletColliderLogic::SetPos(FixedVector value) {
    pos = value;
    UpdateFinalPos();
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetPosDelta(FixedVector delta) {
    return SetPos(pos + delta);
}

BulletColliderLogic& BulletColliderLogic::SetTravelDist(FixedPoint dist) {
    TravelDist = dist;
    UpdateFinalPos();
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetSpeed(FixedPoint speed) {
    // A speed of zero or less becomes 0.001, so the shot still uses up its distance and ends.
    Speed = FixedPoint::Max(speed, FixedPoint::Thousandth);
    UpdateDelta();
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetDirection(FixedVector direction, bool worldSpace) {
    if (!worldSpace) {
        // The sign of x is dropped before the side's sign is applied, so a side-relative shot
        // cannot point backwards.
        direction.x = FixedPoint::Abs(direction.x) * FixedPoint(Pick(Side(), 1, -1));
    }
    Direction = direction.Normalized();
    UpdateDelta();
    UpdateFinalPos();
    return *this;
}

// Zero degrees is straight ahead. As x loses its sign, 120 degrees (cosine -0.5, same sine) flies
// like 60.
BulletColliderLogic& BulletColliderLogic::SetDirection(FixedPoint degree) {
    zorvan::DegInfo angle = Util::DegInfo(degree);
    return SetDirection(FixedVector(angle.Cos, 0, angle.Sin), false);
}

BulletColliderLogic& BulletColliderLogic::SetPower(FixedPoint power) {
    // The procedure is shared, so a caller that passed one in sees this change too.
    Procedure->SetPower(power);
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetHitRateDelta(FixedPoint delta) {
    Procedure->SetHitRateDelta(delta);
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetDamageType(zorvan::DamageType damageType) {
    Procedure->SetDamageType(damageType);
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetBurnRate(FixedPoint value) {
    Procedure->SetBurnRate(value);
    return *this;
}

BulletColliderLogic& BulletColliderLogic::SetBurnRateDelta(FixedPoint delta) {
    Procedure->SetBurnRateDelta(delta);
    return *this;
}

BulletColliderLogic& BulletColliderLogic::DoneCreating(const Subject<BulletInfoPtr>* subject) {
    if (Created) {
        return *this;
    }
    // Set before publishing, so a subscriber that calls back in does not register the shot twice.
    Created = true;
    Register();
    // The record copies the place and end point now; setters called later do not reach it.
    BulletInfoPtr info = ToBulletInfo(std::static_pointer_cast<BulletColliderLogic>(shared_from_this()));
    if (subject) {
        subject->OnNext(info);
    } else {
        Launcher->BulletSubject.OnNext(info);
    }
    return *this;
}

void BulletColliderLogic::Simulate() {
    Started = true;
    FixedVector old = pos;
    // With 1.0 left and steps of 0.4, the distance goes 1.0, 0.6, 0.2, and the last move covers
    // just 0.2.
    if (TravelDist >= DeltaDist) {
        pos += DeltaOffset;
        TravelDist -= DeltaDist;
    } else {
        // The last, short step covers what is left of the way.
        pos += DeltaOffset.Normalized() * TravelDist;
        TravelDist = FixedPoint::Zero;
    }
    // The halfway point gives LateSimulate a second box to test, so a fast shot is less likely to
    // jump over a narrow target.
    lerp.SetPos(old + (pos - old) * FixedPoint::Half);
}

void BulletColliderLogic::LateSimulate() {
    // Dispose may drop the last outside reference, so the shot holds itself until the method
    // returns.
    auto keep = KeepAlive();
    std::vector<UnitLogic*> enemies;
    for (const auto& [id, unit] : Launcher->EnemyUnits()) {
        enemies.push_back(unit);
    }
    for (UnitLogic* unit : enemies) {
        if (!CollideWith(this, unit) && !CollideWith(&lerp, unit)) {
            continue;
        }
        Procedure->SetTarget(unit).SetDelay(LsManager::DeltaTime).SetIsHit(true);
        // The attack and the hit are published before Dispose, which completes both streams. The
        // return after it limits the shot to one target.
        Procedure->Apply(&attackSubject);
        hitSubject.OnNext(unit);
        Dispose();
        return;
    }
    // Reached only without a hit, so a shot that meets an enemy on its last step still strikes.
    if (TravelDist <= FixedPoint::Zero || !Contains(&GridCollider::BulletBound(), pos)) {
        exhaustSubject.OnNext(this);
        Dispose();
    }
}

void BulletColliderLogic::OnDispose() {
    attackSubject.OnCompleted();
    hitSubject.OnCompleted();
    exhaustSubject.OnCompleted();
}

} // namespace zorvan

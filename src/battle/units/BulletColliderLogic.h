#pragma once

#include "battle/lockstep/LsAgent.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/GridCollider.h"
#include "battle/units/UnitSide.h"
#include "core/Subject.h"

#include <memory>

namespace zorvan {

/// A shot that travels over the grid frame by frame and strikes the first enemy whose box it touches (the lowest
/// unit id on a tie), or is spent at the end of its flight or outside the bullet bound.
class BulletColliderLogic final : public LsAgent, public ISimulate, public ILateSimulate, public IGridCollider {
public:
    static std::shared_ptr<BulletColliderLogic> Create(UnitLogic* launcher,
                                                       std::shared_ptr<AttackInfo::Procedure> procedure = nullptr);
    BulletColliderLogic(UnitLogic* launcher, std::shared_ptr<AttackInfo::Procedure> procedure);

    UnitLogic* const Launcher;
    const std::shared_ptr<AttackInfo::Procedure> Procedure;
    FixedVector FinalPos;
    FixedPoint TravelDist;
    FixedPoint Speed;
    FixedVector Direction;
    FixedVector DeltaOffset;
    FixedPoint DeltaDist;
    bool Created = false;
    bool Started = false;

    FixedVector Pos() const override { return pos; }
    FixedVector HitBox() const override;
    UnitSide Side() const;
    WeaponLogic* Weapon() const;
    zorvan::DamageType DamageType() const;

    BulletColliderLogic& SetPos(FixedVector value);
    BulletColliderLogic& SetPosDelta(FixedVector delta);
    BulletColliderLogic& SetTravelDist(FixedPoint dist);
    BulletColliderLogic& SetSpeed(FixedPoint speed);
    /// Side-relative unless `worldSpace`: x then points forward for the launcher's side.
    BulletColliderLogic& SetDirection(FixedVector direction, bool worldSpace);
    BulletColliderLogic& SetDirection(FixedPoint degree);
    BulletColliderLogic& SetPower(FixedPoint power);
    BulletColliderLogic& SetHitRateDelta(FixedPoint delta);
    BulletColliderLogic& SetDamageType(zorvan::DamageType damageType);
    BulletColliderLogic& SetBurnRate(FixedPoint value);
    BulletColliderLogic& SetBurnRateDelta(FixedPoint delta);
    /// Registers and publishes the shot's record, on `subject` or the launcher's bullet stream; once.
    BulletColliderLogic& DoneCreating(const Subject<BulletInfoPtr>* subject = nullptr);

    Observable<AttackInfoPtr> ObserveAttack() const { return attackSubject.AsObservable(); }
    Observable<UnitLogic*> ObserveHit() const { return hitSubject.AsObservable(); }
    Observable<BulletColliderLogic*> ObserveExhaust() const { return exhaustSubject.AsObservable(); }

    void Simulate() override;
    void LateSimulate() override;

protected:
    void OnDispose() override;

private:
    void UpdateDelta();
    void UpdateFinalPos();

    FixedVector pos;
    GridCollider lerp;
    Subject<AttackInfoPtr> attackSubject;
    Subject<UnitLogic*> hitSubject;
    Subject<BulletColliderLogic*> exhaustSubject;
};

} // namespace zorvan

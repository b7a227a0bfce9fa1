#pragma once

#include "battle/lockstep/LsAgent.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/GridCollider.h"
#include "battle/units/UnitSide.h"
#include "core/Subject.h"

#include <memory>

namespace zorvan {

/// A torpedo: it runs straight from its launch point, strikes the first enemy whose box it touches once armed, and
/// an enemy torpedo that runs past the player's edge strikes the home base. The procedure may be shared by a fan.
class TorpedoLogic final : public LsAgent, public ISimulate, public ILateSimulate, public IGridCollider {
public:
    /// 0.2 s, twice the fixed-point tenth.
    static constexpr FixedPoint DefaultAvailableDelay = FixedPoint(2) * FixedPoint::Tenth;

    /// A torpedo built but not running; call `DoneCreating` to launch it.
    static std::shared_ptr<TorpedoLogic> Create(UnitLogic* launcher,
                                                std::shared_ptr<AttackInfo::Procedure> procedure = nullptr);
    TorpedoLogic(UnitLogic* launcher, std::shared_ptr<AttackInfo::Procedure> procedure);

    UnitLogic* const Launcher;
    const std::shared_ptr<AttackInfo::Procedure> Procedure;
    FixedVector FinalPos;
    FixedPoint TravelDist;
    FixedPoint Speed;
    FixedVector Direction;
    FixedVector DeltaOffset;
    FixedPoint DeltaDist;
    FixedPoint AvailableTime;
    FixedPoint AvailableDelay = DefaultAvailableDelay;
    bool Created = false;

    FixedVector Pos() const override { return pos; }
    FixedVector HitBox() const override;
    UnitSide Side() const;

    TorpedoLogic& SetPos(FixedVector value);
    TorpedoLogic& SetPosDelta(FixedVector delta);
    TorpedoLogic& SetTravelDist(FixedPoint dist);
    TorpedoLogic& SetSpeed(FixedPoint speed);
    /// Always side-relative: x points forward for the launcher's side.
    TorpedoLogic& SetDirection(FixedVector direction);
    TorpedoLogic& SetDirection(FixedPoint degree);
    TorpedoLogic& SetAvailableDelay(FixedPoint delay);
    TorpedoLogic& SetPower(FixedPoint power);
    TorpedoLogic& SetHitRateDelta(FixedPoint delta);
    TorpedoLogic& SetDamageType(DamageType damageType);
    TorpedoLogic& SetFloodRate(FixedPoint value);
    TorpedoLogic& SetFloodRateDelta(FixedPoint delta);
    /// Arms, registers with the loop and the side's registry, and tells the launcher; once.
    TorpedoLogic& DoneCreating();

    Observable<AttackInfoPtr> ObserveAttack() const { return attackSubject.AsObservable(); }
    Observable<UnitLogic*> ObserveHit() const { return hitSubject.AsObservable(); }
    Observable<TorpedoLogic*> ObserveExhaust() const { return exhaustSubject.AsObservable(); }

    static bool CanHitPlayerBase(const TorpedoLogic& torpedo);
    static bool CanHitPlayerBase(UnitSide side, DamageType damageType);
    static bool CanReachPlayerBase(FixedPoint finalX);

    void Simulate() override;
    void LateSimulate() override;

protected:
    void OnDispose() override;

private:
    void UpdateDelta();
    void UpdateFinalPos();
    void Exhaust();

    FixedVector pos;
    Subject<AttackInfoPtr> attackSubject;
    Subject<UnitLogic*> hitSubject;
    Subject<TorpedoLogic*> exhaustSubject;
};

} // namespace zorvan

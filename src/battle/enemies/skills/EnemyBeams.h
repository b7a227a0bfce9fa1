#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/units/DamageType.h"
#include "battle/units/GridCollider.h"
#include "battle/units/TargetInfo.h"
#include "core/SerialDisposable.h"

#include <memory>
#include <vector>

namespace zorvan {

/// Charges, then burns the lane ahead of where the owner stood at the cast with a damage tick every
/// `TickInterval` from `ChargeTime` after the cast until the release.
class EnemyChargeBeam final : public CloneableData<EnemyChargeBeam, EnemySkill>, public IObserveAttackInfo {
public:
    FixedPoint ChargeTime;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactorPerTick;

    static FixedPoint TickInterval() { return LsDeltaTime() * FixedPoint(2); }
    static FixedPoint Length() { return 10; }
    static FixedPoint Width() { return FixedPoint::Half; }

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    /// The release motion's event falls on the first tick, not on the release.
    FixedPoint ReleaseMotionOffset() const override { return ChargeTime - ReleaseDelay; }
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyChargeBeam>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    static FixedPoint LsDeltaTime();

    Fresh<Subject<AttackInfoPtr>> subject;
    Fresh<SerialDisposable> ticks;
};

/// Pierces the lane ahead at the release: the nearest target is hit `FirstDamageDelay` later, each farther one a
/// tenth of a second after the one before, its power multiplied by `PenetrationMultiplier` each time.
class EnemyPenetration final : public CloneableData<EnemyPenetration, EnemySkill>, public IObserveAttackInfo {
public:
    static constexpr FixedPoint MaxLength = 8;

    FixedPoint ColliderWidth;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactor;
    FixedPoint PenetrationMultiplier;
    FixedPoint FirstDamageDelay;

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyPenetration>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
    Fresh<std::vector<std::shared_ptr<TargetInfo>>> list;
    GridCollider collider{FixedVector::Zero, FixedVector::Zero};
    FixedPoint forwardOffset;
};

/// Warns one random row at the cast and sweeps the whole row at the release. The cast's result is the row's
/// centre, (0, 0, row).
class LaserSweep final : public CloneableData<LaserSweep, EnemySkill>, public IObserveAttackInfo {
public:
    FixedPoint PowerFactor;

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    void Reset() override;
    static void Reflect(TypeBuilder<LaserSweep>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
};

} // namespace zorvan

#pragma once

#include "battle/skills/GridClamper.h"
#include "battle/skills/SkillEvents.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/TargetInfo.h"
#include "core/Subject.h"

#include <memory>
#include <vector>

namespace zorvan {

/// A volley: one attack built at the cast and fired `BulletCount` times, one shell every `BulletInterval`, at the
/// default weapon's target. The members change the attack and how each shell picks its target.
class MultiShoot : public CloneableData<MultiShoot, ActiveSkill>, public IObserveAttackInfo {
public:
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    virtual FixedPoint PowerFactor() { return FixedPoint::One; }
    virtual int BulletCount() { return 1; }
    virtual FixedPoint BulletInterval() { return FixedPoint::Tenth; }
    virtual std::shared_ptr<AttackInfo::Procedure> CreateProcedure();
    virtual void ModifyProcedure(AttackInfo::Procedure& procedure, int index) {}

    /// The base test, and the default weapon has a target now.
    bool CanCast() override;
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Attack; }
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<MultiShoot>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    /// Shell 0 aims anew when its target has sunk meanwhile.
    void RecheckFirstTarget(AttackInfo::Procedure& procedure, int index);

private:
    Fresh<Subject<AttackInfoPtr>> subject;
    Fresh<Disposable> cancel;
    int shotsLeft = 0;
};

/// Three sure armour-piercing hits 0.3 s apart on the nearest enemy, with a higher critical rate.
class FocusAP final : public CloneableData<FocusAP, MultiShoot> {
public:
    FixedPoint PowerFactor() override { return GetParamValue(0); }
    int BulletCount() override { return GetParamValue(1).ToInt(); }
    FixedPoint BulletInterval() override { return FixedPoint(3) * FixedPoint::Tenth; }
    FixedPoint CritRateUp() { return GetParamValue(2); }
    std::shared_ptr<AttackInfo::Procedure> CreateProcedure() override;
    void ModifyProcedure(AttackInfo::Procedure& procedure, int index) override;
    void Reset() override;
    static void Reflect(TypeBuilder<FocusAP>& type) { type.Base<MultiShoot>(); }
};

/// High-explosive shells on the nearest enemy ahead, with a higher hit rate.
class FocusHE final : public CloneableData<FocusHE, MultiShoot> {
public:
    FixedPoint PowerFactor() override { return GetParamValue(0); }
    int BulletCount() override { return GetParamValue(1).ToInt(); }
    FixedPoint HitRateUp() { return GetParamValue(2); }
    std::shared_ptr<AttackInfo::Procedure> CreateProcedure() override;
    void ModifyProcedure(AttackInfo::Procedure& procedure, int index) override;
    void Reset() override;
    static void Reflect(TypeBuilder<FocusHE>& type) { type.Base<MultiShoot>(); }
};

/// High-explosive shells, each at a random enemy in the default weapon's range.
class RandomHE final : public CloneableData<RandomHE, MultiShoot> {
public:
    RandomHE() = default;
    RandomHE(const RandomHE& other) : CloneableData(other) {}

    FixedPoint PowerFactor() override { return GetParamValue(0); }
    int BulletCount() override { return GetParamValue(1).ToInt(); }
    FixedPoint HitRateUp() { return GetParamValue(2); }
    std::shared_ptr<AttackInfo::Procedure> CreateProcedure() override;
    void ModifyProcedure(AttackInfo::Procedure& procedure, int index) override;
    void Reset() override;
    static void Reflect(TypeBuilder<RandomHE>& type) { type.Base<MultiShoot>(); }

private:
    std::vector<std::shared_ptr<TargetInfo>> targets;
};

/// A burst of shells, one every 0.1 s, each aimed anew at an enemy in a box ahead of the ship.
class RapidShoot final : public CloneableData<RapidShoot, ActiveSkill>, public IObserveAttackInfo {
public:
    enum class TargetSelectorType : int32_t { Random = 0, Closest = 1 };

    std::string ShootMotion;
    std::string StopMotion;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    /// x: reach forward in cells; y: width across rows.
    FixedVector2 ShootRange;
    TargetSelectorType TargetSelector = TargetSelectorType::Random;
    FixedPoint DamageDelay;
    bool AlwaysCanCast = false;

    FixedPoint PowerFactor() { return GetParamValue(0); }
    /// Param 1 to the nearest whole number, halves up.
    int BulletCount() { return GetParamValue(1).RoundToInt(); }
    FixedPoint BurnRate() { return GetParamValue(2); }
    std::vector<UnitLogic*> EnemiesInRange() const;
    UnitLogic* GetTarget();

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Attack; }
    bool CanCast() override;
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<RapidShoot>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
    GridClamper clamper;
    std::vector<UnitLogic*> targets;
};

} // namespace zorvan

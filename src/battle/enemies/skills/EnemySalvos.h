#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/skills/GridClamper.h"
#include "battle/skills/TargetFinder.h"
#include "battle/units/DamageType.h"
#include "battle/units/GridCollider.h"

#include <vector>

namespace zorvan {

/// A salvo of `ShootCount` single shots, `ShootInterval` apart from the release on; each shot goes to a target
/// drawn anew by the weighted rules.
class EnemyRandomShot : public CloneableData<EnemyRandomShot, EnemySkill>, public IObserveAttackInfo {
public:
    int ShootCount = 0;
    FixedPoint ShootInterval;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactor;
    FixedPoint HitRate;
    std::vector<TargetSelectRule> Rules;

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyRandomShot>& type);

protected:
    void OnDispose() override;
    void OnRelease(const SkillEventValue& param) override;
    /// The procedure of one salvo, before its targets are set.
    virtual std::shared_ptr<AttackInfo::Procedure> MakeProcedure();

private:
    Fresh<Subject<AttackInfoPtr>> subject;
};

/// The random salvo whose every shot lands `DamageDelay` after it is fired, whatever the flight would take.
class EnemyRandomRapidShot final : public CloneableData<EnemyRandomRapidShot, EnemyRandomShot> {
public:
    FixedPoint DamageDelay;

    void Reset() override;
    static void Reflect(TypeBuilder<EnemyRandomRapidShot>& type);

protected:
    std::shared_ptr<AttackInfo::Procedure> MakeProcedure() override;
};

/// An armour-piercing barrage on a three-cell strip ahead: the strip is the one in front of the owner where most
/// enemies stand, and every enemy in it takes two hits of half the barrage's power.
class EnemyAP final : public CloneableData<EnemyAP, EnemySkill>, public IObserveAttackInfo, public IObserveBulletInfo {
public:
    static constexpr int X_MIN = 2;
    static constexpr int X_MAX = 4;
    static constexpr int Z_MIN = -1;
    static constexpr int Z_MAX = 1;
    static constexpr int X_RANGE_MIN = -1;
    static constexpr int X_RANGE_MAX = 1;
    static constexpr int BulletCountPerGrid = 2;
    /// The area searched at the cast, ahead of the owner's cell.
    static const GridClamper& Clamper();

    FixedPoint PowerFactor;

    FixedVector TargetPos() const { return targetPos; }
    const GridCollider& TargetCollider() const { return targetCollider; }

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return attackSubject->AsObservable(); }
    Observable<BulletInfoPtr> ObserveBulletInfo() override { return bulletSubject->AsObservable(); }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    /// The strip chosen by the last cast.
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<EnemyAP>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    bool OnCheckCanCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<AttackInfoPtr>> attackSubject;
    Fresh<Subject<BulletInfoPtr>> bulletSubject;
    FixedVector targetPos;
    GridCollider targetCollider{FixedVector::Zero, FixedVector::Zero};
};

/// The opposing side's registered units, in registry order.
std::vector<UnitLogic*> EnemiesOf(const UnitLogic& unit);

} // namespace zorvan

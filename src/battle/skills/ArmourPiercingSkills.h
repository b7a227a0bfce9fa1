#pragma once

#include "battle/skills/GridClamper.h"
#include "battle/skills/SkillEvents.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/SkillLogic.h"
#include "battle/units/TargetInfo.h"
#include "core/Subject.h"

namespace zorvan {

/// One piercing shot along the ship's row: every enemy on the line is hit, the nearest first, each later one 0.1 s
/// later and weaker by `Diminish`.
class PenetrationAP final : public CloneableData<PenetrationAP, ActiveSkill>, public IObserveAttackInfo {
public:
    /// 0.3 s, one raw unit past three frame steps, so that the first damage falls on the fourth frame after the
    /// cast, as 0.3 truncated from the double lies past three truncated tenths.
    static constexpr FixedPoint BaseDelay = FixedPoint::FromRaw(3 * FixedPoint::Tenth.raw + 1);

    FixedPoint Length() const { return 10; }
    FixedPoint Width() const { return 1; }
    /// The ten cells ahead of the ship, half a row to each side of its centre.
    GridCollider Collider() const;
    FixedPoint PowerFactor() { return GetParamValue(0); }
    FixedPoint Diminish() { return GetParamValue(1); }
    /// The enemies in the area as targets seen from the owner, nearest first; ties keep the registry's order.
    std::vector<std::shared_ptr<TargetInfo>> CollectTargetsInRange(const GridCollider& collider) const;

    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Attack; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<PenetrationAP>& type) { type.Base<ActiveSkill>(); }

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
};

/// A salvo onto a block two columns deep and three rows wide at long range: every enemy in it is hit once, and
/// six view shells fall on the block's cells in two waves.
class SpreadAP final : public CloneableData<SpreadAP, ActiveSkill>,
                       public IObserveAttackInfo,
                       public IObserveBulletInfo {
public:
    static constexpr int X_MIN = 4;
    static constexpr int X_MAX = 5;
    static constexpr int Z_MIN = -1;
    static constexpr int Z_MAX = 1;
    static constexpr FixedPoint ShootInterval = FixedPoint(2) * FixedPoint::Tenth;
    static const GridClamper& Clamper();

    FixedPoint PowerFactor() { return GetParamValue(0); }
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return attackSubject->AsObservable(); }
    Observable<BulletInfoPtr> ObserveBulletInfo() override { return bulletSubject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Attack; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<SpreadAP>& type) { type.Base<ActiveSkill>(); }

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> attackSubject;
    Fresh<Subject<BulletInfoPtr>> bulletSubject;
};

} // namespace zorvan

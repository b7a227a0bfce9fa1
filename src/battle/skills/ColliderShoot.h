#pragma once

#include "battle/skills/SkillEvents.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/SkillLogic.h"
#include "core/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace zorvan {

/// Fires waves of collider shells that fly across the grid and strike the enemies in their path. A wave fans its
/// shells over an angle, all at once or one by one; every shell of a cast shares one attack of the owner's power
/// for the damage type times `PowerFactor`.
class ColliderShoot final : public CloneableData<ColliderShoot, ActiveSkill>, public IObserveBulletInfo {
public:
    enum class WaveType : int32_t { Spread = 0, Random = 10, RandomOneByOne = 20, TopDown = 30, BottomUp = 31 };

    /// One wave: `Count` shells over `Angle` degrees.
    struct Wave {
        int Count = 0;
        FixedPoint Angle;
        WaveType Type = WaveType::Spread;
        /// Run time: one heading per shell, and whether the shells go one at a time.
        std::vector<FixedPoint> Offset;
        bool IsOneByOne = false;

        void Init();
        static void Reflect(TypeBuilder<Wave>& type);
    };

    std::string ShootMotion;
    std::string StopMotion;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint BulletSpeed;
    FixedPoint BulletTravelDist;
    FixedPoint ShootInterval;
    std::vector<Wave> Waves;

    FixedPoint PowerFactor() { return GetParamValue(0); }
    Observable<BulletInfoPtr> ObserveBulletInfo() override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Attack; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<ColliderShoot>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    /// One cast's progress through its waves.
    struct Run {
        std::shared_ptr<AttackInfo::Procedure> procedure;
        size_t wave = 0;
        size_t shot = 0;
        bool closed = false;
        Disposable timer;
    };

    void Continue(const std::shared_ptr<Run>& run);
    void Shoot(Run& run, const Wave& wave);
    /// The shooting motion and the pause after it; false when the pause is over at once.
    bool ShootAndWait(const std::shared_ptr<Run>& run);
    void End(const std::shared_ptr<Run>& run);

    Fresh<Subject<BulletInfoPtr>> subject;
    Fresh<std::vector<std::shared_ptr<Run>>> runs;
};

} // namespace zorvan

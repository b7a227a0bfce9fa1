#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/skills/PositionParam.h"
#include "battle/skills/TargetFinder.h"
#include "battle/units/DamageType.h"

#include <memory>
#include <optional>
#include <vector>

namespace zorvan {

/// Waves of collider shots, fired at the release one wave after another: fans, random spreads or sweeps, all
/// sharing one attack of the owner's power for the damage type.
class EnemyColliderShot final : public CloneableData<EnemyColliderShot, EnemySkill>, public IObserveBulletInfo {
public:
    enum class WaveType : int32_t { Spread = 0, Random = 10, RandomOneByOne = 20, TopDown = 30, BottomUp = 31 };

    /// `Count` shots over `Angle` degrees.
    struct Wave {
        int Count = 0;
        FixedPoint Angle;
        WaveType Type = WaveType::Spread;
        /// Computed at initialisation: the fan's headings, and whether the wave volleys after every shot.
        std::vector<FixedPoint> Offset;
        bool IsOneByOne = false;

        static void Reflect(TypeBuilder<Wave>& type);
    };

    std::string ShootMotion;
    std::string StopMotion;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactor;
    FixedPoint BulletSpeed;
    FixedPoint BulletTravelDist;
    FixedPoint ShootInterval;
    std::vector<Wave> Waves;

    Observable<BulletInfoPtr> ObserveBulletInfo() override { return subject->AsObservable(); }
    bool ReleaseMotionCanLoop() const override { return true; }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    /// One line per heading of the first wave, ahead of the owner.
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyColliderShot>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    struct Run;
    void Continue(const std::shared_ptr<Run>& run);
    bool Volley(const std::shared_ptr<Run>& run);

    Fresh<Subject<BulletInfoPtr>> subject;
};

/// A stream of shots at one target chosen at the cast; the aim point moves towards the target from shot to shot,
/// shots do more to targets that burn, and hits may set them on fire.
class EnemyTrackingShot final : public CloneableData<EnemyTrackingShot, EnemySkill>,
                                public IObserveTarget,
                                public IObserveBulletInfo {
public:
    /// The release parameter: the target and the aim point, refreshed shortly before the release.
    struct Param {
        UnitLogic* Target = nullptr;
        FixedVector TargetPos;
    };

    std::string ShootMotion;
    std::string EndMotion;
    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactor;
    FixedPoint BurnStackBonusFactor;
    int ShootCount = 0;
    FixedPoint ShootInterval;
    FixedPoint TrackDelay;
    FixedPoint TrackSpeed;
    FixedPoint BulletSpeed;
    std::vector<FixedVector2> ShootOffsets;
    std::vector<TargetSelectRule> TargetRule;
    FixedPoint BurnRate;
    FixedPoint BurnPowerFactor;
    FixedPoint BurnDuration;

    Observable<UnitLogic*> ObserveTarget(int) override { return targetSubject->AsObservable(); }
    Observable<BulletInfoPtr> ObserveBulletInfo() override { return bulletSubject->AsObservable(); }
    bool ReleaseMotionCanLoop() const override { return true; }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    /// The parameter of the cast in progress, if any.
    std::shared_ptr<Param> CurrentParam() const { return *param; }
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyTrackingShot>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<UnitLogic*>> targetSubject;
    Fresh<Subject<BulletInfoPtr>> bulletSubject;
    /// The cast's parameter; the release value carries only its target, the aim point is read here.
    Fresh<std::shared_ptr<Param>> param;
};

/// A spread of torpedoes along the owner's row, cast only from the allowed columns and when the run would reach
/// an enemy or the player's base.
class EnemyTorpedo final : public CloneableData<EnemyTorpedo, EnemySkill>, public IObserveTorpedo {
public:
    zorvan::PositionFilter PositionFilter = zorvan::PositionFilter::None;
    int TorpedoCount = 0;
    FixedPoint TotalWidth;
    FixedPoint PowerFactor;
    FixedPoint HitRate;
    FixedPoint TorpedoSpeed;
    FixedPoint TravelDist;
    FixedPoint FloodingRate;

    Observable<std::shared_ptr<TorpedoLogic>> ObserveTorpedo() override { return subject->AsObservable(); }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Throw; }
    /// The run, ahead of the owner.
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    bool HasTarget() const;
    void Reset() override;
    static void Reflect(TypeBuilder<EnemyTorpedo>& type);

protected:
    void OnDispose() override;
    bool OnCheckCanCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<std::shared_ptr<TorpedoLogic>>> subject;
};

} // namespace zorvan

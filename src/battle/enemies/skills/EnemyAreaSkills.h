#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/skills/TargetFinder.h"
#include "battle/units/UnitCreation.h"
#include "core/FixedVector.h"

#include <vector>

namespace zorvan {

/// Missiles on random cells of the player's half: one launch every `MissileInterval` from the release on, each
/// striking its cell `MissileDelay` after its launch. Every barrage has one missile more, up to `MaxCount`.
class MissileBombing final : public CloneableData<MissileBombing, EnemySkill>, public IObserveAttackInfo {
public:
    FixedPoint PowerFactor;
    FixedPoint MissileDelay;
    FixedPoint MissileInterval;
    int InitCount = 0;
    int MaxCount = 0;

    int MissileCount() const { return missileCount; }
    /// The target cell of each missile, at its launch.
    Observable<FixedVector> ObserveLaunch() const { return launchSubject->AsObservable(); }
    /// Every strike: the hits, or one miss for an empty cell.
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return attackSubject->AsObservable(); }
    /// `count` distinct cells of the player's half, drawn from the battle's random source.
    static std::vector<FixedVector> Pick(int count);
    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<MissileBombing>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<FixedVector>> launchSubject;
    Fresh<Subject<AttackInfoPtr>> attackSubject;
    Disposable cancel;
    int missileCount = 0;
};

/// Locks on to a ship at the cast, swings at the area just ahead at the release, and `FireDelay` later raises a
/// wall of fire on the locked ship's column that strikes once and keeps setting ships in it on fire.
class Firewall final : public CloneableData<Firewall, EnemySkill>,
                       public IObserveTarget,
                       public IObserveAttackInfo,
                       public IObservePosition {
public:
    FixedVector2 SwingRange;
    FixedPoint SwingForwardOffset;
    FixedPoint SwingPowerFactor;
    FixedPoint FireDelay;
    bool FireAllLines = true;
    FixedPoint FirePowerFactor;
    FixedPoint FireDuration;
    std::vector<TargetSelectRule> TargetRule;
    FixedPoint BurnProbability;
    FixedPoint BurnPowerFactor;
    FixedPoint BurnDuration;
    /// Between burn chances.
    static constexpr FixedPoint TickInterval = FixedPoint::Half;

    Observable<UnitLogic*> ObserveTarget(int) override { return lockSubject->AsObservable(); }
    /// 0: the swing's hits, 1: the wall's hits; no other stream.
    Observable<AttackInfoPtr> ObserveAttackInfo(int index) override;
    Observable<FixedVector> ObservePosition(int) override { return wallSubject->AsObservable(); }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    void Reset() override;
    static void Reflect(TypeBuilder<Firewall>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    void RaiseWall(UnitLogic* locked);

    Fresh<Subject<UnitLogic*>> lockSubject;
    Fresh<Subject<AttackInfoPtr>> swingSubject;
    Fresh<Subject<AttackInfoPtr>> fireSubject;
    Fresh<Subject<FixedVector>> wallSubject;
};

/// Brings further enemies into the battle: each release goes once round the list, creating the entries in turn
/// while the limits allow. Summons share the summoner's strength.
class SummonEnemy final : public CloneableData<SummonEnemy, EnemySkill>, public IObserveTarget {
public:
    struct Option {
        int LimitAlive = 4;
        int LimitSummonAlive = 0;
        int LimitSummonTotal = 0;
        bool WhenGridParkable = false;
        bool SpawnAnim = false;

        static void Reflect(TypeBuilder<Option>& type);
    };
    /// One enemy to summon, as authored.
    struct Entry {
        int DataId = 0;
        int X = -1;
        int Z = -1;
        FixedPoint HpFactor = 1;
        FixedPoint PowerFactor = 1;

        static void Reflect(TypeBuilder<Entry>& type);
    };

    zorvan::SummonEnemy::Option option;
    std::vector<Entry> infoList;

    int AliveCount() const { return *counter ? (*counter)->alive : 0; }
    int TotalCount() const { return totalCount; }
    /// The entries as the battle uses them, for a summoner that places them itself.
    std::vector<CreateEnemyInfo>& Infos() { return *infos; }
    /// Every summoned unit.
    Observable<UnitLogic*> ObserveTarget(int) override { return subject->AsObservable(); }
    /// Ready, within the limits, and some entry's cell free where that is asked. May redraw taken random cells.
    bool CanCast() override;
    bool MovingCast() const override { return true; }
    void OnPreload(AssetRequests& queue) override;
    void Reset() override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<SummonEnemy>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    bool CheckLimit() const;
    bool CanSummon(CreateEnemyInfo& info) const;

    Fresh<Subject<UnitLogic*>> subject;
    /// The entries as the battle uses them: strengthened with the owner and with their drawn cells.
    Fresh<std::vector<CreateEnemyInfo>> infos;
    /// The living summons, shared with their death watches, which may outlive the skill.
    struct Counter {
        int alive = 0;
        bool disposed = false;
    };
    Fresh<std::shared_ptr<Counter>> counter;
    int totalCount = 0;
    size_t index = 0;
};

} // namespace zorvan

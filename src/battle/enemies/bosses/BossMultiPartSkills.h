#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/lockstep/IWeighted.h"
#include "battle/skills/PositionParam.h"
#include "battle/skills/TargetFinder.h"
#include "data/BattleEnums.h"

#include <vector>

namespace zorvan {

/// A row of column strikes that advances from the boss toward the player, one after another.
class BossMultiPart01 : public CloneableData<BossMultiPart01, EnemySkill>,
                        public IObservePosition,
                        public IObserveAttackInfo {
public:
    struct Item {
        /// Columns forward of the boss, for its side.
        int ForwardX = 0;
        /// Seconds after the release.
        FixedPoint Delay;
        FixedPoint PowerFactor = 1;

        static void Reflect(TypeBuilder<Item>& type);
    };

    zorvan::DamageType DamageType = zorvan::DamageType::None;
    std::vector<Item> List;

    void Reset() override;
    /// 0: the warnings at the cast; any other index: the strikes.
    Observable<FixedVector> ObservePosition(int index) override;
    Observable<AttackInfoPtr> ObserveAttackInfo(int index) override;

    static void Reflect(TypeBuilder<BossMultiPart01>& type);

protected:
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& value) override;
    void OnDispose() override;

private:
    Fresh<Subject<FixedVector>> warnSubject;
    Fresh<Subject<FixedVector>> posSubject;
    Fresh<Subject<AttackInfoPtr>> attackSubject;
};

/// A barrage on shuffled columns of the player's side: each block of as many launches as there are columns
/// strikes every column once.
class BossMultiPart02 : public CloneableData<BossMultiPart02, EnemySkill>,
                        public IObservePosition,
                        public IObserveAttackInfo {
public:
    PositionFilter PosRange = static_cast<PositionFilter>(15);
    int LaunchCount = 3;
    FixedPoint LaunchInterval = 1;
    FixedPoint ArriveDelay = 3;
    zorvan::DamageType DamageType = zorvan::DamageType::Special;
    FixedPoint PowerFactorPerHit = 1;

    void Reset() override;
    Observable<FixedVector> ObservePosition(int index) override;
    Observable<AttackInfoPtr> ObserveAttackInfo(int index) override;
    /// The launch columns of one release, drawn from the battle's random source.
    std::vector<int> PickColumns();
    const std::vector<int>& Range() const { return range; }

    static void Reflect(TypeBuilder<BossMultiPart02>& type);

protected:
    void OnInit() override;
    void OnRelease(const SkillEventValue& value) override;
    void OnDispose() override;

private:
    std::vector<int> range;
    Fresh<Subject<FixedVector>> launchSubject;
    Fresh<Subject<AttackInfoPtr>> attackSubject;
};

/// A long stream of bombers, each kind drawn by weight.
class BossMultiPart04 : public CloneableData<BossMultiPart04, EnemySkill> {
public:
    struct BomberInfo : public IWeighted {
        FixedPoint m_Weight = 1;
        bool Torpedo = false;
        FixedPoint HpFactor = 1;
        FixedPoint PowerFactor = 1;
        FixedPoint Speed = 2;
        /// An AircraftSkin master id.
        int Skin = 0;
        std::vector<TargetSelectRule> Rules;

        FixedPoint Weight() const override { return m_Weight; }
        static void Reflect(TypeBuilder<BomberInfo>& type);
    };

    int LaunchCount = 20;
    FixedPoint LaunchInterval = FixedPoint::Half;
    int GroupCount = 3;
    /// The spawn box relative to the caster, in battle axes.
    FixedVector OffsetMin;
    FixedVector OffsetMax;
    std::vector<BomberInfo> Bombers;

    BossMultiPart04();
    void Reset() override;
    void OnPreload(AssetRequests& queue) override;

    static void Reflect(TypeBuilder<BossMultiPart04>& type);

protected:
    void OnRelease(const SkillEventValue& value) override;

private:
    void Launch();
};

} // namespace zorvan

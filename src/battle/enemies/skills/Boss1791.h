#pragma once

#include "battle/enemies/skills/EnemySkill.h"
#include "battle/units/DamageType.h"
#include "battle/units/UnitAddon.h"
#include "core/FixedVector.h"

#include <vector>

namespace zorvan {

class AircraftLogic;
class SummonEnemy;

/// The add-on of boss 1791: when its main skill is ready it silences its guns, dashes to another row of its own
/// side (dodging better on the way), leaves escorts on the cell it left, and casts the skill one to three times,
/// dashing between the casts.
class Boss1791 : public CloneableData<Boss1791, UnitAddon> {
public:
    enum class State : int32_t { Idle = 0, Cast = 1, Move = 2 };

    FixedPoint MovingDodge = FixedPoint(3) / FixedPoint(10);
    FixedPoint SummonDelay = FixedPoint::Half;

    State CurrentState() const { return state; }
    int CastsLeft() const { return count; }
    static void Reflect(TypeBuilder<Boss1791>& type);

protected:
    void OnRegister() override;

private:
    void Tick();
    void Idle();
    void Move(int tick);
    void Cast(int tick);
    /// Dashes to a random cell of columns 5 to 7 in another row, and summons on the cell left.
    void TryMove();
    void RandomSummonAt(int x, int z);

    EnemySkill* skill = nullptr;
    std::vector<SummonEnemy*> summonlist;
    State state = State::Idle;
    FixedPoint next;
    int count = 0;
    int ticks = 0;
    Disposable cancel;
};

/// A bombing run along the boss's row: columns 4 down to 0, a tenth of a second apart, setting the struck on fire.
class Skill179101 final : public CloneableData<Skill179101, EnemySkill> {
public:
    static constexpr int RangeX = 5;
    /// One tick of the run: the struck cell and how many were hit there.
    struct Bombing {
        FixedVector Pos;
        int Count = 0;
    };

    FixedPoint BombingDelay;
    FixedPoint PowerFactor;
    FixedPoint BurnProbability;
    FixedPoint BurnFactor;

    int Row() const { return z; }
    Observable<Bombing> ObserveBombing() const { return subject->AsObservable(); }
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Throw; }
    void Reset() override;
    static void Reflect(TypeBuilder<Skill179101>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    Fresh<Subject<Bombing>> subject;
    int z = 0;
};

/// Three torpedo bombers, one per row, against the column of a ship chosen at the cast.
class Skill179201 final : public CloneableData<Skill179201, EnemySkill> {
public:
    FixedPoint PowerFactor;
    FixedPoint BomberSpeed;
    FixedPoint TorpedoSpeed;
    FixedPoint FloodRate;

    int Column() const { return x; }
    /// Also needs a ship to aim at.
    bool CanCast() override;
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Throw; }
    void Reset() override;
    static void Reflect(TypeBuilder<Skill179201>& type);

protected:
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    int x = 0;
};

/// A cross of missile strikes on the cell of a ship chosen at the cast.
class Skill179301 final : public CloneableData<Skill179301, EnemySkill> {
public:
    /// One missile: where it lands and how long it flies.
    struct Launch {
        FixedVector Pos;
        FixedPoint FlyingTime;
    };

    zorvan::DamageType DamageType = zorvan::DamageType::None;
    FixedPoint PowerFactor;
    FixedPoint BurnRate;
    FixedPoint MissileFlyingTime;

    FixedVector Center() const { return center; }
    Observable<Launch> ObserveLaunch() const { return subject->AsObservable(); }
    /// Also needs a ship to aim at.
    bool CanCast() override;
    UnitAnimMotion ReleaseMotion() const override { return UnitAnimMotion::Attack; }
    void Reset() override;
    static void Reflect(TypeBuilder<Skill179301>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;
    void OnRelease(const SkillEventValue& param) override;

private:
    void Fire(const std::shared_ptr<AttackInfo::Procedure>& procedure, FixedVector pos);

    Fresh<Subject<Launch>> subject;
    FixedVector center;
};

/// A squadron of bombers that gathers behind the boss in a wedge and goes for one target.
class Skill179302 final : public CloneableData<Skill179302, EnemySkill> {
public:
    /// One aircraft of the wedge: its place beside the boss (x side-relative), its skin and its kind.
    struct BomberInfo {
        FixedVector2 Offset;
        int Skin = 0;
        bool Torpedo = false;

        static void Reflect(TypeBuilder<BomberInfo>& type);
    };

    FixedPoint LaunchDelay;
    FixedPoint LaunchInterval;
    std::string LaunchMotion;
    int GroupCount = 0;
    FixedPoint DiveBomberSpeed;
    FixedPoint TorpedoBomberSpeed;
    FixedPoint HpFactor;
    FixedPoint PowerFactor;
    std::vector<BomberInfo> BomberInfos;

    Observable<std::shared_ptr<AircraftLogic>> ObserveLaunch() const { return subject->AsObservable(); }
    void OnPreload(AssetRequests& queue) override;
    void Reset() override;
    static void Reflect(TypeBuilder<Skill179302>& type);

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<std::shared_ptr<AircraftLogic>>> subject;
};

} // namespace zorvan

#pragma once

#include "battle/skills/GridClamper.h"
#include "battle/skills/SkillEvents.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/SkillLogic.h"
#include "core/Subject.h"

#include <map>
#include <memory>
#include <set>
#include <utility>

namespace zorvan {

class AircraftLogic;
class DiveBomberLogic;
class TorpedoBomberLogic;

// The carriers' active skills. Skill aircraft are made from one attack snapshot of the carrier per cast, are not
// entered in the battle's aircraft registry (anti-air never aims at them), and fly scripted waypoints.

/// Six aircraft take off one after another, hold at spots around the carrier, each picks a random enemy in the
/// box ahead and dives on it; without a living target they fly to the box's centre.
class CVAirStrike : public ActiveSkill, public IObserveTarget, public IObserveAttackInfo {
public:
    static constexpr int MIN_Z = -1;
    static constexpr int MAX_Z = 1;

    int MinRange = 3;
    int MaxRange = 6;
    int GroupCount = 1;
    GridClamper Clamper;

    FixedPoint PowerFactor() { return GetParamValue(0); }
    std::vector<UnitLogic*> EnemiesInArea() const;
    Observable<UnitLogic*> ObserveTarget(int) override { return targetSubject->AsObservable(); }
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return attackSubject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void WriteState(StateWriter& out) const override;
    static void Reflect(TypeBuilder<CVAirStrike>& type);

protected:
    CVAirStrike() = default;
    CVAirStrike(const CVAirStrike& other);

    virtual DamageType AircraftType() const = 0;
    /// Passes the strike's attacks of one aircraft on to the attack stream.
    virtual void Relay(AircraftLogic& aircraft) = 0;
    void ResetStrike(const char* description);
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

    Fresh<Subject<UnitLogic*>> targetSubject;
    Fresh<Subject<AttackInfoPtr>> attackSubject;

private:
    void Launch(int plane, const std::shared_ptr<AttackSnapshot>& snapshot, FixedVector center,
                const std::shared_ptr<std::map<int, UnitLogic*>>& chosen);

    Fresh<std::vector<std::shared_ptr<std::map<int, UnitLogic*>>>> strikes;
};

class CVAirStrikeBombing final : public CloneableData<CVAirStrikeBombing, CVAirStrike> {
public:
    bool CanCastStrict() override { return !EnemiesInArea().empty(); }
    void Reset() override;
    static void Reflect(TypeBuilder<CVAirStrikeBombing>& type);

protected:
    DamageType AircraftType() const override { return DamageType::DiveBomber; }
    void Relay(AircraftLogic& aircraft) override;
};

class CVAirStrikeTorpedo final : public CloneableData<CVAirStrikeTorpedo, CVAirStrike> {
public:
    bool CanCast() override { return ActiveSkill::CanCast() && !EnemiesInArea().empty(); }
    void Reset() override;
    static void Reflect(TypeBuilder<CVAirStrikeTorpedo>& type);

protected:
    DamageType AircraftType() const override { return DamageType::TorpedoBomber; }
    void Relay(AircraftLogic& aircraft) override;
};

/// Nine dive bombers in three waves bomb a block three columns deep, the far column first; every enemy on a
/// bombed cell is struck once per cast.
class CVFlankBombing final : public CloneableData<CVFlankBombing, ActiveSkill>, public IObserveAttackInfo {
public:
    static constexpr int X_MIN = 3;
    static constexpr int X_MAX = 5;
    static constexpr int Z_MIN = -1;
    static constexpr int Z_MAX = 1;
    static constexpr int TOTAL_RANGE = 9;
    static constexpr FixedPoint SpawnInterval = FixedPoint::Tenth;
    static constexpr FixedVector ExitOffset{2, 4, 3};
    static constexpr FixedVector EnterPos{-2, 1, 3};
    static const GridClamper& Clamper();

    FixedPoint PowerFactor() { return GetParamValue(0); }
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<CVFlankBombing>& type) { type.Base<ActiveSkill>(); }

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
    Fresh<Disposable> cancel;
};

/// A dive bomber onto every cell of a block from `MinRange` to `MaxRange` ahead, all launched at once.
class CVFrontBombing final : public CloneableData<CVFrontBombing, ActiveSkill>, public IObserveAttackInfo {
public:
    static constexpr int MIN_Z = -1;
    static constexpr int MAX_Z = 1;

    int MinRange = 4;
    int MaxRange = 6;
    int GroupCount = 1;
    GridClamper Clamper;

    FixedPoint PowerFactor() { return GetParamValue(0); }
    Observable<AttackInfoPtr> ObserveAttackInfo(int) override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<CVFrontBombing>& type);

protected:
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> subject;
};

/// Bombs a line of cells 2 to 7 ahead in world x, one point per `Interval`, without aircraft.
class CVLineBombing final : public CloneableData<CVLineBombing, ActiveSkill>, public IObserveAttackInfo {
public:
    static constexpr std::pair<int, int> RangeX{2, 7};

    FixedPoint PowerFactor() { return GetParamValue(0); }
    FixedPoint Width() { return GetParamValue(1); }
    FixedPoint Delay() { return GetParamValue(2); }
    FixedPoint Interval() { return GetParamValue(3); }
    /// Index 1: the attacks on units; any other: one targetless attack per strike point.
    Observable<AttackInfoPtr> ObserveAttackInfo(int index) override;
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    void Reset() override;
    static void Reflect(TypeBuilder<CVLineBombing>& type) { type.Base<ActiveSkill>(); }

protected:
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    Fresh<Subject<AttackInfoPtr>> posSubject;
    Fresh<Subject<AttackInfoPtr>> attackSubject;
    std::vector<UnitLogic*> targets;
};

/// Three torpedo bombers drop their torpedoes just before the near edge of a block, in parallel lanes
/// (`CVParallelTorpedo`) or in fans that cross (`CVSpreadTorpedo`).
class CVTorpedoFan : public ActiveSkill, public IObserveTorpedo {
public:
    static constexpr int MIN_Z = -1;
    static constexpr int MAX_Z = 1;

    int MinRange = 3;
    int MaxRange = 5;
    int GroupCount = 3;
    GridClamper Clamper;

    FixedPoint PowerFactor;
    FixedPoint TorpedoSpeed;
    FixedPoint FloodingRate;
    FixedPoint TravelDist;

    Observable<std::shared_ptr<TorpedoLogic>> ObserveTorpedo() override { return subject->AsObservable(); }
    UnitAnimMotion CutInMotion() const override { return UnitAnimMotion::Throw; }
    bool CanCastStrict() override;
    void OnLoadSkillRange(std::vector<LineParam>& lines) override;
    static void Reflect(TypeBuilder<CVTorpedoFan>& type);

protected:
    CVTorpedoFan() = default;
    CVTorpedoFan(const CVTorpedoFan& other);

    /// The spread of one bomber's torpedoes, and whether they fan out (else they run in parallel).
    virtual FixedPoint TotalSpread() const = 0;
    virtual bool IsFan() const = 0;
    void ResetFan(const char* description);
    void OnInit() override;
    void OnDispose() override;
    SkillEventValue OnCast() override;

private:
    void Drop(TorpedoBomberLogic& bomber, FixedVector dropPoint, FixedPoint angleOffset);

    Fresh<Subject<std::shared_ptr<TorpedoLogic>>> subject;
};

class CVParallelTorpedo final : public CloneableData<CVParallelTorpedo, CVTorpedoFan> {
public:
    /// Two thirds of a cell across.
    static constexpr FixedPoint TotalWidth = FixedPoint(2) / FixedPoint(3);

    void Reset() override;
    static void Reflect(TypeBuilder<CVParallelTorpedo>& type);

protected:
    FixedPoint TotalSpread() const override { return TotalWidth; }
    bool IsFan() const override { return false; }
};

class CVSpreadTorpedo final : public CloneableData<CVSpreadTorpedo, CVTorpedoFan> {
public:
    static constexpr int Z_MIN = -1;
    static constexpr int Z_MAX = 1;

    /// Degrees of each bomber's fan, from the reach at initialisation.
    FixedPoint TotalAngle;

    void Reset() override;
    static void Reflect(TypeBuilder<CVSpreadTorpedo>& type);

protected:
    FixedPoint TotalSpread() const override { return TotalAngle; }
    bool IsFan() const override { return true; }
    void OnInit() override;
};

} // namespace zorvan

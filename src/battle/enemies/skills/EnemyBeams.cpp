/*
 * Damages units in a lane or row directly, without bullet objects: a beam that ticks while it
 * burns, a shot that pierces targets in turn, and a sweep of one row. OnCast fixes what later
 * steps need, the beam's box and timer or the sweep's row, and OnRelease ends the beam or deals
 * the other two attacks' damage. Each skill builds one attack procedure, retargets it for the
 * units its search finds, and applies it into its own subject, which ObserveAttackInfo exposes.
 * Disposal completes that subject before the base class is disposed.
 */
#include "battle/enemies/skills/EnemyBeams.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitStatus.h"

#include <algorithm>

namespace zorvan {

FixedPoint EnemyChargeBeam::LsDeltaTime() {
    return LsManager::DeltaTime;
}

void EnemyChargeBeam::Reset() {
    EnemySkill::Reset();
    ChargeTime = FixedPoint(5) / FixedPoint(2);
    DamageType = zorvan::DamageType::ExLargeAP;
    PowerFactorPerTick = FixedPoint::Half;
    ReleaseDelay = FixedPoint(9) / FixedPoint(2);
    Visual = "EnemyChargeBeam";
}

void EnemyChargeBeam::OnDispose() {
    subject->OnCompleted();
    ticks->Dispose();
    EnemySkill::OnDispose();
}

SkillEventValue EnemyChargeBeam::OnCast() {
    EnemySkill::OnCast();
    if (!Owner) {
        return {};
    }
    // Where the owner stands now; the beam does not follow it.
    GridCollider box = ToCollider(Owner->Pos());
    // The centre moves half the length ahead, 5 of 10, before the box grows by the full length, so
    // the lane starts at the owner instead of reaching equally far behind it.
    box.MovePos(ForwardVector(Owner->Side(), Length() * FixedPoint::Half)).ExtendHitBox(Length(), Width());
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactorPerTick);
    auto procedure = snapshot->ToProcedure();
    procedure->SetDelay(FixedPoint::Zero).SetIsHit(true);
    UnitLogic* owner = Owner;
    const Subject<AttackInfoPtr>* stream = &*subject;
    // With the defaults the ticks start 2.5 after the cast and stop at the release at 4.5. The
    // search runs again on every tick, so units that enter or leave the fixed box are picked up or
    // dropped.
    ticks->Set(LsObservable::Timer(ChargeTime, TickInterval()).Subscribe([owner, box, procedure, stream](int32_t) {
        for (UnitLogic* enemy : owner->SearchEnemy(box)) {
            procedure->SetTarget(enemy);
            procedure->Apply(stream);
        }
    }));
    return {};
}

void EnemyChargeBeam::OnRelease(const SkillEventValue&) {
    // Setting an empty disposable replaces the timer subscription, which ends the ticks; a cast
    // that is never released ends them through OnDispose.
    ticks->Set(Disposable());
}

void EnemyChargeBeam::Reflect(TypeBuilder<EnemyChargeBeam>& type) {
    type.Base<EnemySkill>()
        .Field("ChargeTime", &EnemyChargeBeam::ChargeTime)
        .Field("DamageType", &EnemyChargeBeam::DamageType)
        .Field("PowerFactorPerTick", &EnemyChargeBeam::PowerFactorPerTick);
}

void EnemyPenetration::Reset() {
    EnemySkill::Reset();
    ColliderWidth = 1;
    DamageType = zorvan::DamageType::ExLargeAP;
    PowerFactor = FixedPoint(3) / FixedPoint(2);
    PenetrationMultiplier = 1;
    FirstDamageDelay = FixedPoint(2) / FixedPoint(10);
    Visual = "EnemyPenetration";
}

void EnemyPenetration::OnInit() {
    EnemySkill::OnInit();
    collider = GridCollider(FixedVector::Zero, FixedVector(MaxLength, 0, ColliderWidth));
    UnitSide side = Owner ? Owner->Side() : UnitSide::Enemy;
    forwardOffset = Forward(side, MaxLength * FixedPoint::Half);
}

void EnemyPenetration::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

void EnemyPenetration::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    // The box takes the owner's place at the release, not at the cast; OnInit has already given
    // the offset its sign for the owner's side.
    collider.SetPos({Owner->Pos().x + forwardOffset, 0, Owner->Pos().z});
    auto& targets = *list;
    targets.clear();
    for (UnitLogic* enemy : Owner->SearchEnemyWithin(collider)) {
        targets.push_back(TargetInfo::UnitTarget(enemy, *Owner));
    }
    if (targets.empty()) {
        return;
    }
    // The order decides both power and delay, and the stable sort keeps targets that compare equal
    // in search order.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return TargetInfo::DefaultComparer(*a, *b) < 0; });
    auto procedure = Owner->AttackSnapshot(DamageType)->ToProcedure();
    procedure->SetIsHit(true);
    // Read before the loop, since SetPower overwrites the procedure's power. With base power 100,
    // PowerFactor 1.5 and a multiplier of 0.5, three targets are hit with 150, 75 and 37.5 at 0.2,
    // 0.3 and 0.4.
    FixedPoint power = procedure->Power() * PowerFactor;
    FixedPoint delay = FirstDamageDelay;
    for (const auto& target : targets) {
        procedure->SetPower(power).SetTarget(target->Unit).SetDelay(delay);
        procedure->Apply(&*subject);
        power = power * PenetrationMultiplier;
        delay = delay + FixedPoint::Tenth;
    }
}

void EnemyPenetration::Reflect(TypeBuilder<EnemyPenetration>& type) {
    type.Base<EnemySkill>()
        .Field("ColliderWidth", &EnemyPenetration::ColliderWidth)
        .Field("DamageType", &EnemyPenetration::DamageType)
        .Field("PowerFactor", &EnemyPenetration::PowerFactor)
        .Field("PenetrationMultiplier", &EnemyPenetration::PenetrationMultiplier)
        .Field("FirstDamageDelay", &EnemyPenetration::FirstDamageDelay);
}

void LaserSweep::Reset() {
    EnemySkill::Reset();
    PowerFactor = 1;
    Visual = "LaserSweep";
}

void LaserSweep::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

SkillEventValue LaserSweep::OnCast() {
    EnemySkill::OnCast();
    return FixedVector(0, 0, LsRand::Range(3));
}

void LaserSweep::OnRelease(const SkillEventValue& param) {
    // A value that holds no FixedVector gives null here, so a release without a row from OnCast
    // does nothing.
    const FixedVector* row = std::get_if<FixedVector>(&param);
    if (!Owner || !row) {
        return;
    }
    GridCollider box(FixedVector(0, 0, row->z), FixedVector(15, 0, 1));
    std::vector<UnitLogic*> units = Owner->SearchEnemyWithin(box);
    FixedPoint gunPower = Owner->Status ? Owner->Status->GunPower->Final() : FixedPoint::Zero;
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(Owner)
        .SetPower(gunPower * PowerFactor)
        .SetDamageType(zorvan::DamageType::Special)
        .SetIsHit(true);
    for (UnitLogic* unit : units) {
        procedure->SetTarget(unit);
        procedure->Apply(&*subject);
    }
}

void LaserSweep::Reflect(TypeBuilder<LaserSweep>& type) {
    type.Base<EnemySkill>().Field("PowerFactor", &LaserSweep::PowerFactor);
}

} // namespace zorvan

/*
 * Carrier skills that hit an area ahead with bombs or torpedoes. A cast takes a snapshot of the
 * owner's attack, creates aircraft from it, gives them waypoints with callbacks and publishes them
 * through the owner's AircraftSubject; the damage comes later, from a drop or a torpedo.
 * CVLineBombing does without aircraft and walks along a row of points on a timer. Where a cast
 * bombs cells or points, a shared set of unit ids keeps an enemy from being struck twice. Ranges
 * held in data fields take effect in OnInit, which must run before a cast.
 */
#include "battle/skills/CarrierSkills.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleState.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "battle/units/Waypoint.h"
#include "core/FixedMath.h"

namespace zorvan {

namespace {

/// The area of the carriers' skills: columns `minRange` to `maxRange` ahead and the three rows, half a cell beyond
/// each edge, kept on the map.
GridClamper AreaClamper(int minRange, int maxRange) {
    GridClamper clamper;
    clamper.Range = GridCollider(minRange, maxRange, -1, 1);
    clamper.Range.ExtendHitBox(1, 1);
    clamper.ClampX = true;
    clamper.ClampZ = true;
    return clamper;
}

// Taken once per cast and shared by all of its aircraft. Aircraft attacks get a full 1 on top of
// the hit rate; CVLineBombing passes false, as it sends no aircraft.
std::shared_ptr<AttackSnapshot> Snapshot(UnitLogic& owner, DamageType type, std::optional<int> count,
                                         FixedPoint powerFactor, bool aircraft) {
    auto snapshot = owner.AttackSnapshot(type, count);
    snapshot->SetPowerMultiplier(powerFactor);
    if (aircraft) {
        snapshot->HitRate += FixedPoint::One;
    }
    return snapshot;
}

/// Strikes every enemy of `owner` in the cell at `cell` that has not been struck in this cast, `times` times.
void StrikeCell(UnitLogic* owner, AttackInfo::Procedure& procedure, FixedVector cell, std::set<int>& hitSet, int times,
                const Subject<AttackInfoPtr>& subject) {
    GridCollider box(cell, FixedVector::Zero);
    box.ExtendHitBox(1);
    for (UnitLogic* enemy : owner->SearchEnemy(box)) {
        // The set is shared by the cells of one cast, so an enemy that covers two cells, or moves
        // from one to another, is struck in the first only.
        if (!hitSet.insert(enemy->UnitId).second) {
            continue;
        }
        procedure.SetTarget(enemy);
        for (int i = 0; i < times; ++i) {
            procedure.Apply(&subject);
        }
    }
}

} // namespace

// A copy takes only the settings. The subjects and the list of strikes start anew, so a clone does
// not feed the observers of its source, and Clamper is left for OnInit to build.
CVAirStrike::CVAirStrike(const CVAirStrike& other)
    : ActiveSkill(other), MinRange(other.MinRange), MaxRange(other.MaxRange), GroupCount(other.GroupCount) {}

void CVAirStrike::ResetStrike(const char* description) {
    ActiveSkill::Reset();
    MinRange = 3;
    MaxRange = 6;
    GroupCount = 1;
    InitialCooldown = 25;
    DefaultCooldown = 50;
    Visual = "CVAirStrike";
    Description = description;
    ParamList().clear();
    AddParam().PercentageValue(50).UpgradeByLevel(true).Info("PowerFactor");
}

// The ranges and the count are reflected fields and may differ from the defaults of ResetStrike,
// so the area is built only here. Changing a range afterwards does not move it.
void CVAirStrike::OnInit() {
    ActiveSkill::OnInit();
    GroupCount = std::max(GroupCount, 1);
    Clamper = AreaClamper(MinRange, MaxRange);
}

void CVAirStrike::OnDispose() {
    targetSubject->OnCompleted();
    attackSubject->OnCompleted();
    ActiveSkill::OnDispose();
}

// Searches from where the owner is now, so a plane that asks later sees the area as it is at that
// moment.
std::vector<UnitLogic*> CVAirStrike::EnemiesInArea() const {
    return Owner ? Owner->SearchEnemy(Clamper.GetWorldCollider(*Owner)) : std::vector<UnitLogic*>{};
}

// Launches six planes 0.1 s apart. They share one map of chosen targets, which is also kept in
// strikes so that WriteState can write it; each cast adds a map of its own.
SkillEventValue CVAirStrike::OnCast() {
    if (!Owner) {
        return {};
    }
    auto snapshot = Snapshot(*Owner, AircraftType(), GroupCount, PowerFactor(), true);
    FixedVector center = Clamper.GetWorldCollider(*Owner).Pos();
    auto chosen = std::make_shared<std::map<int, UnitLogic*>>();
    strikes->push_back(chosen);
    LsObservable::Timer(FixedPoint::Zero, FixedPoint::Tenth)
        .Take(6)
        .Subscribe([this, snapshot, center, chosen](int32_t i) { Launch(i, snapshot, center, chosen); });
    return {};
}

// Each plane passes three waypoints: a point near the owner, its standby spot, and the same spot
// again after a pause, where it goes for its target. Everything is set up, including Relay, before
// the plane is published, so no drop can be missed.
void CVAirStrike::Launch(int plane, const std::shared_ptr<AttackSnapshot>& snapshot, FixedVector center,
                         const std::shared_ptr<std::map<int, UnitLogic*>>& chosen) {
    // One offset from the owner for each of the six ticks in OnCast, x ahead, y up and z across;
    // the two counts must match. Plane 0 waits 0.1 behind, 0.545 above and 0.675 to the side.
    static const FixedVector standby[6] = {
        {FixedPoint(-10) / 100, FixedPoint(545) / 1000, FixedPoint(675) / 1000},
        {FixedPoint(-525) / 1000, FixedPoint(395) / 1000, FixedPoint(-465) / 1000},
        {FixedPoint(-625) / 1000, FixedPoint(6) / 10, FixedPoint(-1) / 10},
        {FixedPoint(-5) / 10, FixedPoint(57) / 100, FixedPoint(445) / 1000},
        {FixedPoint(-2) / 10, FixedPoint(35) / 100, FixedPoint(-25) / 100},
        {FixedPoint::Zero, FixedPoint(36) / 100, FixedPoint(395) / 1000},
    };
    std::shared_ptr<AircraftLogic> aircraft = snapshot->ToBomber(false);
    if (!aircraft || aircraft->IsDisposed()) {
        return;
    }
    UnitSide side = Owner->Side();
    aircraft->SetSpeed(4).SetAcceleration(8).SetRotatable(false).SetLeavingVelocity(std::nullopt).ClearWaypointList();
    Relay(*aircraft);
    WaypointPtr spot = Waypoint::AddOffset(Waypoint::Unit(Owner), Norm(side, standby[plane]));
    // The callbacks are stored in the aircraft itself, so a shared pointer in them would keep it
    // alive for as long as they are held.
    AircraftLogic* self = aircraft.get();
    // The next waypoint is this same spot, so it would count as reached at once. Turning off
    // auto-arrival for 0.5 s holds the plane in place, and turning it on again lets the attack
    // callback run.
    auto holdThere = [this, self, spot, plane, chosen] {
        self->SetVelocity(FixedVector::Zero).SetSpeed(10).SetAcceleration(32);
        std::vector<UnitLogic*> enemies = EnemiesInArea();
        // No number is drawn when the area is empty. Adding or removing a draw would shift the
        // results of later draws from the shared generator.
        UnitLogic* target = enemies.empty()
                                ? nullptr
                                : enemies[static_cast<size_t>(LsRand::Range(static_cast<int32_t>(enemies.size())))];
        (*chosen)[plane] = target;
        targetSubject->OnNext(target);
        Waypoint::SetAutoArrive(spot, false);
        LsObservable::Timer(FixedPoint::Half).Subscribe([spot](int32_t) { Waypoint::SetAutoArrive(spot, true); });
    };
    auto attack = [self, plane, chosen, center] {
        UnitLogic* target = (*chosen)[plane];
        // The target was chosen half a second earlier and may have died since; the plane then
        // flies to the area's centre as it was at the cast.
        if (IsAlive(target)) {
            self->AddAttackWaypoint(target);
        } else {
            self->AddWaypoint(Waypoint::Pos(center));
        }
    };
    aircraft->AddRawWaypoint(Waypoint::Pos(Owner->Pos() + FixedVector(FixedPoint(3) / 4, FixedPoint(3) / 4, 0)))
        .AddRawWaypoint(spot, holdThere)
        .AddRawWaypoint(spot, attack);
    Owner->AircraftSubject.OnNext(aircraft);
}

void CVAirStrike::Reflect(TypeBuilder<CVAirStrike>& type) {
    type.Base<ActiveSkill>()
        .Field("MinRange", &CVAirStrike::MinRange)
        .Field("MaxRange", &CVAirStrike::MaxRange)
        .Field("GroupCount", &CVAirStrike::GroupCount);
}

void CVAirStrike::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner) {
        lines.push_back(ToLineParam(Clamper, Owner->Side()));
    }
}

// The map is sorted by plane number, so the targets come out in launch order. A plane that found
// no enemy writes 0, and one that has not chosen yet writes nothing.
void CVAirStrike::WriteState(StateWriter& out) const {
    ActiveSkill::WriteState(out);
    for (const auto& strike : *strikes) {
        out.Begin("strike");
        for (const auto& [plane, target] : *strike) {
            out.Int("target", target ? target->UnitId : 0);
        }
        out.End();
    }
}

void CVAirStrikeBombing::Reset() {
    ResetStrike(
        "前方に6機の爆撃機を飛ばし、中遠距離範囲内にいる敵をランダムで襲撃する。一機ごとに敵に爆撃火力値の{0}の爆撃"
        "ダメージを与える。");
}

// A dive bomber's drop already carries its attack, so one subscription is enough.
void CVAirStrikeBombing::Relay(AircraftLogic& aircraft) {
    if (auto* bomber = dynamic_cast<DiveBomberLogic*>(&aircraft)) {
        bomber->DropSubject.Subscribe(
            [this](const std::shared_ptr<DiveBomberDropInfo>& drop) { attackSubject->OnNext(drop->AttackInfo); });
    }
}

void CVAirStrikeBombing::Reflect(TypeBuilder<CVAirStrikeBombing>& type) {
    type.Base<CVAirStrike>();
}

void CVAirStrikeTorpedo::Reset() {
    ResetStrike(
        "前方に6機の雷撃機を飛ばし、中遠距離範囲内にいる敵をランダムで襲撃する。一機ごとに一発の魚雷を放ち、接触し"
        "た敵に雷撃火力値の{0}の雷撃ダメージを与える。");
}

// A torpedo's attack comes only after the drop, so each torpedo of a drop gets a subscription of
// its own.
void CVAirStrikeTorpedo::Relay(AircraftLogic& aircraft) {
    if (auto* bomber = dynamic_cast<TorpedoBomberLogic*>(&aircraft)) {
        bomber->DropSubject.Subscribe([this](const std::shared_ptr<TorpedoBomberDropInfo>& drop) {
            for (const auto& torpedo : drop->TorpedoList) {
                torpedo->ObserveAttack().Subscribe(
                    [this](const AttackInfoPtr& attack) { attackSubject->OnNext(attack); });
            }
        });
    }
}

void CVAirStrikeTorpedo::Reflect(TypeBuilder<CVAirStrikeTorpedo>& type) {
    type.Base<CVAirStrike>();
}

const GridClamper& CVFlankBombing::Clamper() {
    static const GridClamper clamper = AreaClamper(X_MIN, X_MAX);
    return clamper;
}

void CVFlankBombing::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 23;
    DefaultCooldown = 46;
    Visual = "CVBombing";
    Description = "前方に大量の爆撃機を飛ばし、中距離範囲にいるすべての敵に爆撃火力値の{0}の爆撃ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(60).UpgradeByLevel(true).Info("PowerFactor");
}

bool CVFlankBombing::CanCastStrict() {
    return Owner && !Owner->SearchEnemy(Clamper().GetWorldCollider(*Owner)).empty();
}

// Launches one bomber per tick, each for a cell of its own, three lanes to a wave, from the far
// column back towards the owner. For i = 4, wave and lane are both 1, so the cell is 4 ahead in
// the middle row and the pause is 7 - 1 - 2 = 4 tenths, or 0.4 s.
SkillEventValue CVFlankBombing::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedVector myPos = Clamper().GetClampPos(*Owner);
    auto snapshot = Snapshot(*Owner, DamageType::DiveBomber, std::nullopt, PowerFactor(), true);
    auto hitSet = std::make_shared<std::set<int>>();
    UnitSide side = Owner->Side();
    // A new cast stops what is left of the previous launch.
    cancel->Dispose();
    *cancel = LsObservable::Timer(FixedPoint::Zero, SpawnInterval)
                  .Take(TOTAL_RANGE)
                  .Subscribe([this, snapshot, hitSet, myPos, side](int32_t i) {
                      int wave = i / 3;
                      int lane = i % 3;
                      FixedVector cell = myPos + Norm(side, FixedVector(5 - wave, 0, lane - 1));
                      auto bomber = std::dynamic_pointer_cast<DiveBomberLogic>(snapshot->ToBomber(false));
                      if (!bomber || bomber->IsDisposed()) {
                          return;
                      }
                      bomber->SetSpeed(6).SetAcceleration(12);
                      DiveBomberLogic* self = bomber.get();
                      UnitLogic* owner = Owner;
                      // The bomber first flies away from its starting point by ExitOffset, then is
                      // moved to EnterPos without speed, where the pause begins.
                      auto enter = [self] { self->SetPos(EnterPos, true).SetVelocity(FixedVector::Zero); };
                      auto drop = [this, self, owner, cell, hitSet] {
                          auto procedure = self->NewProcedure();
                          procedure->SetTargetPos(cell).SetIsHit(true);
                          // The bomb must be created before StrikeCell runs, which puts an enemy
                          // on the same procedure as its target.
                          DropBomb(procedure->CreateInfo(), self, 0);
                          StrikeCell(owner, *procedure, cell, *hitSet, 1, *subject);
                      };
                      bomber->AddRawWaypoint(Waypoint::Pos(bomber->SeaPos() + ExitOffset), enter)
                          .AddRawWaypoint(Waypoint::Pause(FixedPoint(7 - lane - 2 * wave) * FixedPoint::Tenth))
                          .AddWaypoint(Waypoint::Pos(cell + bomber->DefaultAttackOffset()), drop);
                      Owner->AircraftSubject.OnNext(bomber);
                  });
    return {};
}

void CVFlankBombing::OnDispose() {
    // Stopping the timer first keeps further bombers from being launched once the subject is
    // complete.
    cancel->Dispose();
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

void CVFlankBombing::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner) {
        lines.push_back(ToLineParam(Clamper(), Owner->Side()));
    }
}

void CVFrontBombing::Reset() {
    ActiveSkill::Reset();
    MinRange = 4;
    MaxRange = 6;
    GroupCount = 1;
    InitialCooldown = 23;
    DefaultCooldown = 46;
    Visual = "CVBombing";
    Description = "前方に大量の爆撃機を飛ばし、中遠距離範囲にいるすべての敵に爆撃火力値の{0}の爆撃ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(40).UpgradeByLevel(true).Info("PowerFactor");
}

void CVFrontBombing::OnInit() {
    ActiveSkill::OnInit();
    GroupCount = std::max(GroupCount, 1);
    Clamper = AreaClamper(MinRange, MaxRange);
}

bool CVFrontBombing::CanCastStrict() {
    return Owner && !Owner->SearchEnemy(Clamper.GetWorldCollider(*Owner)).empty();
}

// Sends one bomber to each cell of the area in the same call, by default three columns by the rows
// from MIN_Z to MAX_Z. GroupCount adds no planes to the loops; it sets how often each drop bombs
// and strikes.
SkillEventValue CVFrontBombing::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedVector myPos = Clamper.GetClampPos(*Owner);
    auto snapshot = Snapshot(*Owner, DamageType::DiveBomber, GroupCount, PowerFactor(), true);
    auto hitSet = std::make_shared<std::set<int>>();
    UnitSide side = Owner->Side();
    UnitLogic* owner = Owner;
    int times = GroupCount;
    for (int x = MinRange; x <= MaxRange; ++x) {
        for (int across = MIN_Z; across <= MAX_Z; ++across) {
            FixedVector cell = myPos + Norm(side, FixedVector(x, 0, across));
            auto bomber = std::dynamic_pointer_cast<DiveBomberLogic>(snapshot->ToBomber(false));
            if (!bomber || bomber->IsDisposed()) {
                continue;
            }
            bomber->SetSpeed(5).SetAcceleration(10);
            DiveBomberLogic* self = bomber.get();
            auto drop = [this, self, owner, cell, hitSet, times] {
                auto procedure = self->NewProcedure();
                procedure->SetTargetPos(cell).SetIsHit(true);
                // With a count of 2, a drop makes two bombs and applies two attacks to each enemy
                // not struck before; a neighbouring cell adds none for the same enemy.
                for (int i = 0; i < times; ++i) {
                    DropBomb(procedure->CreateInfo(), self, i);
                }
                StrikeCell(owner, *procedure, cell, *hitSet, times, *subject);
            };
            bomber->AddRawWaypoint(Waypoint::OverrideY(Waypoint::Pos(cell + bomber->DefaultAttackOffset()), 2), drop);
            Owner->AircraftSubject.OnNext(bomber);
        }
    }
    return {};
}

void CVFrontBombing::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

void CVFrontBombing::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner) {
        lines.push_back(ToLineParam(Clamper, Owner->Side()));
    }
}

void CVFrontBombing::Reflect(TypeBuilder<CVFrontBombing>& type) {
    type.Base<ActiveSkill>()
        .Field("MinRange", &CVFrontBombing::MinRange)
        .Field("MaxRange", &CVFrontBombing::MaxRange)
        .Field("GroupCount", &CVFrontBombing::GroupCount);
}

// No cooldowns are set here, so those left by ActiveSkill::Reset stay in force.
void CVLineBombing::Reset() {
    ActiveSkill::Reset();
    Visual = "CVLineBombing";
    ParamList().clear();
    AddParam().PercentageValue(2).Info("PowerFactor");
    AddParam().Value(FixedPoint(3) / 4).Info("Width");
    AddParam().Value(FixedPoint::Half).Info("Delay");
    AddParam().Value(FixedPoint::Tenth).Info("Interval");
}

// Index 1 gives the attacks on enemies; any other index gives the blasts at the points, which have
// no target.
Observable<AttackInfoPtr> CVLineBombing::ObserveAttackInfo(int index) {
    return index == 1 ? attackSubject->AsObservable() : posSubject->AsObservable();
}

// Moves a box along the row point by point, beginning after Delay. Each point reports one blast,
// even if it finds no enemy, before the enemies in the box are attacked.
SkillEventValue CVLineBombing::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedVector myPos = Owner->Pos();
    auto hitSet = std::make_shared<std::set<int>>();
    auto procedure = Snapshot(*Owner, DamageType::DiveBomber, std::nullopt, PowerFactor(), false)->ToProcedure();
    procedure->SetDelay(FixedPoint::Zero).SetIsGroupAttack(true);
    FixedPoint width = Width();
    int points = RangeX.second - RangeX.first + 1;
    LsObservable::Timer(Delay(), Interval()).Take(points).Subscribe([this, myPos, hitSet, procedure, width](int32_t i) {
        if (!Owner) {
            return;
        }
        // The line always runs towards increasing x, whichever side casts it.
        FixedVector point{myPos.x + FixedPoint(RangeX.first + i), myPos.y, myPos.z};
        GridCollider box(point, FixedVector::Zero);
        box.ExtendHitBox(1, width);
        targets = Owner->SearchEnemy(box);
        // The target from the previous point is cleared first. The hit flag set here also holds
        // for the attacks below, which run only when it is true.
        procedure->SetTarget(nullptr).SetTargetPos(point).SetIsHit(!targets.empty());
        procedure->Apply(&*posSubject);
        // Looping over a copy keeps the loop valid if targets changes while an attack is applied.
        std::vector<UnitLogic*> struck = targets;
        for (UnitLogic* target : struck) {
            if (hitSet->insert(target->UnitId).second) {
                procedure->SetTarget(target);
                procedure->Apply(&*attackSubject);
            }
        }
    });
    return {};
}

void CVLineBombing::OnDispose() {
    posSubject->OnCompleted();
    attackSubject->OnCompleted();
    ActiveSkill::OnDispose();
}

void CVLineBombing::OnLoadSkillRange(std::vector<LineParam>& lines) {
    LineParam line;
    line.Start = {FixedPoint(RangeX.first) - FixedPoint::Half, 0, 0};
    line.End = {FixedPoint(RangeX.second) + FixedPoint::Half, 0, 0};
    line.Width = Width();
    lines.push_back(std::move(line));
}

CVTorpedoFan::CVTorpedoFan(const CVTorpedoFan& other)
    : ActiveSkill(other), MinRange(other.MinRange), MaxRange(other.MaxRange), GroupCount(other.GroupCount) {}

void CVTorpedoFan::ResetFan(const char* description) {
    ActiveSkill::Reset();
    MinRange = 3;
    MaxRange = 5;
    GroupCount = 3;
    InitialCooldown = 30;
    DefaultCooldown = 60;
    Visual = "CVTorpedoSkill";
    Description = description;
    ParamList().clear();
    AddParam().PercentageValue(40).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(FixedPoint(2) * Define::DefaultBomberTorpedoSpeed).Info("TorpedoSpeed");
    AddParam().Value(FixedPoint::Zero).ShowInPercentage(true).Info("FloodingRate");
}

void CVTorpedoFan::OnInit() {
    ActiveSkill::OnInit();
    GroupCount = std::max(GroupCount, 1);
    Clamper = AreaClamper(MinRange, MaxRange);
    PowerFactor = GetParamValue(0);
    TorpedoSpeed = GetParamValue(1);
    FloodingRate = GetParamValue(2);
    // The drop lies half a cell before MinRange, so 0.75 more than the span carries a torpedo past
    // the last column's centre. For 3 to 5 it starts at 2.5 and runs 2.75, to 5.25. A reversed
    // range counts as a span of 0.
    TravelDist = FixedPoint::Max(FixedPoint(MaxRange - MinRange), FixedPoint::Zero) + FixedPoint(3) / 4;
}

void CVTorpedoFan::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

bool CVTorpedoFan::CanCastStrict() {
    return Owner && !Owner->SearchEnemy(Clamper.GetWorldCollider(*Owner)).empty();
}

SkillEventValue CVTorpedoFan::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedVector myPos = Clamper.GetClampPos(*Owner);
    auto snapshot = Snapshot(*Owner, DamageType::TorpedoBomber, GroupCount, PowerFactor, true);
    UnitSide side = Owner->Side();
    for (int across = MIN_Z; across <= MAX_Z; ++across) {
        FixedVector dropPoint =
            myPos + Norm(side, FixedVector(MinRange, 0, across)) + BackVector(side, FixedPoint::Half);
        auto bomber = std::dynamic_pointer_cast<TorpedoBomberLogic>(snapshot->ToBomber(false));
        if (!bomber || bomber->IsDisposed()) {
            continue;
        }
        bomber->SetSpeed(3);
        // The outer rows turn their fans in opposite directions by half a spread: with a spread of
        // 36, the rows -1, 0 and 1 get 18, 0 and -18.
        FixedPoint angleOffset = IsFan() ? FixedPoint(-across) * FixedPoint::Half * TotalSpread() : FixedPoint::Zero;
        TorpedoBomberLogic* self = bomber.get();
        bomber->AddWaypoint(Waypoint::Pos(dropPoint),
                            [this, self, dropPoint, angleOffset] { Drop(*self, dropPoint, angleOffset); });
        Owner->AircraftSubject.OnNext(bomber);
    }
    return {};
}

// The spread is split over the count the bomber has at the drop. In a fan the offsets are
// directions from one point; otherwise they shift the starting points across the rows. Speed,
// distance and flooding are set before DoneCreating, and observers get only the finished torpedo.
void CVTorpedoFan::Drop(TorpedoBomberLogic& bomber, FixedVector dropPoint, FixedPoint angleOffset) {
    for (FixedPoint offset : Util::SplitOffset(bomber.CurrentCount.Value(), TotalSpread())) {
        std::shared_ptr<TorpedoLogic> torpedo = bomber.NewTorpedo();
        if (IsFan()) {
            torpedo->SetPos(dropPoint).SetDirection(offset + angleOffset);
        } else {
            torpedo->SetPos(dropPoint + FixedVector(0, 0, offset));
        }
        torpedo->SetTravelDist(TravelDist).SetSpeed(TorpedoSpeed).SetFloodRateDelta(FloodingRate);
        torpedo->DoneCreating();
        subject->OnNext(torpedo);
    }
}

void CVTorpedoFan::Reflect(TypeBuilder<CVTorpedoFan>& type) {
    type.Base<ActiveSkill>()
        .Field("MinRange", &CVTorpedoFan::MinRange)
        .Field("MaxRange", &CVTorpedoFan::MaxRange)
        .Field("GroupCount", &CVTorpedoFan::GroupCount);
}

void CVTorpedoFan::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner) {
        lines.push_back(ToLineParam(Clamper, Owner->Side()));
    }
}

void CVParallelTorpedo::Reset() {
    ResetFan(
        "雷撃機を飛ばし、前方中距離範囲に9枚の魚雷を放ち、接触した敵に魚雷一つにつき雷撃火力値の{0}の雷撃ダメージを与"
        "える。");
}

void CVParallelTorpedo::Reflect(TypeBuilder<CVParallelTorpedo>& type) {
    type.Base<CVTorpedoFan>();
}

void CVSpreadTorpedo::Reset() {
    ResetFan(
        "雷撃機を飛ばし、前方中距離範囲を9枚の魚雷で交差させ、接触した敵に魚雷一つにつき雷撃火力値の{0}の雷撃ダメージを"
        "与える。");
}

// Runs after the base, which computes TravelDist. The angle is the one that leads 2 cells across
// over that distance: with 2.75 it is the arctangent of 2 / 2.75, about 36 degrees.
void CVSpreadTorpedo::OnInit() {
    CVTorpedoFan::OnInit();
    TotalAngle = FixedMath::Atan2(FixedPoint(2), TravelDist) * FixedPoint::RadToDeg;
}

void CVSpreadTorpedo::Reflect(TypeBuilder<CVSpreadTorpedo>& type) {
    type.Base<CVTorpedoFan>();
}

} // namespace zorvan

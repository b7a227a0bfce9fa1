/*
 * Drives a boss through cycles of dashing and casting, and implements four skills: a bombing run
 * along a row, a line of torpedo bombers, a cross of missiles and a mixed squadron. The add-on
 * casts the unit's first active skill and uses its summoning skills to place enemies where the
 * boss stood before a dash. Three of the skills choose a row, column or cell at the cast and keep
 * it in a member for the release. The squadron is instead scheduled at the cast, with a pause that
 * holds its aircraft back.
 */
#include "battle/enemies/skills/Boss1791.h"

#include "battle/enemies/skills/EnemyAreaSkills.h"
#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/skills/TargetFinder.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/BattleViews.h"
#include "battle/units/Burning.h"
#include "battle/units/Define.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitStatus.h"
#include "battle/units/Waypoint.h"

namespace zorvan {

namespace {

// Does nothing without a game manager or views, so the battle logic can run with no display
// attached.
void SetDashTrail(UnitLogic& unit, bool enabled) {
    GameManagerInstance* manager = GameManager::Instance();
    if (manager && manager->Views) {
        manager->Views->SetDashTrail(unit, enabled);
    }
}

/// A random one of the unit's enemies, in registry order; null without any.
UnitLogic* RandomEnemy(const UnitLogic& unit) {
    const auto& enemies = unit.EnemyUnits();
    if (enemies.empty()) {
        return nullptr;
    }
    auto it = enemies.begin();
    std::advance(it, LsRand::Range(static_cast<int32_t>(enemies.size())));
    return it->second;
}

} // namespace

// Sets up the cycle only if the first active skill is an EnemySkill; otherwise no tick is
// subscribed and the boss gets no behaviour from here. Later skills count only if they are
// SummonEnemy, and the list may stay empty.
void Boss1791::OnRegister() {
    UnitAddon::OnRegister();
    skill = Unit && !Unit->ActiveSkills.empty() ? dynamic_cast<EnemySkill*>(Unit->ActiveSkills[0].get()) : nullptr;
    if (!skill) {
        return;
    }
    summonlist.clear();
    for (size_t i = 1; i < Unit->ActiveSkills.size(); ++i) {
        if (auto* summon = dynamic_cast<SummonEnemy*>(Unit->ActiveSkills[i].get())) {
            summonlist.push_back(summon);
        }
    }
    state = State::Idle;
    next = 0;
    ticks = 0;
    // Held in two places: Tick ends the subscription when the battle or the boss is finished, and
    // AutoDispose ties it to the unit.
    cancel = LsObservable::EverySimulate().Subscribe([this](int32_t) { Tick(); });
    Unit->AutoDispose.Add(cancel);
}

// Runs one step of the state machine unless a wait is pending. The counter ticks restarts at 0
// when the state changes, so a handler sees tick 0 just once per entry and does its entry work
// there; steps spent waiting for next are not counted.
void Boss1791::Tick() {
    if (GameManager::IsFinished() || !IsAlive(Unit)) {
        cancel.Dispose();
        return;
    }
    if (next > LsManager::FrameTime()) {
        return;
    }
    State before = state;
    switch (state) {
    case State::Idle:
        Idle();
        break;
    case State::Move:
        Move(ticks);
        break;
    case State::Cast:
        Cast(ticks);
        break;
    }
    ticks = state == before ? ticks + 1 : 0;
}

void Boss1791::Idle() {
    if (Unit->IsMoving || !skill->CanCast()) {
        return;
    }
    state = State::Move;
    // Gives 1 to 3 rounds of dash and cast, as the upper bound is excluded. The pause pushed here
    // covers the whole cycle and is popped in Cast when the rounds are used up.
    count = LsRand::Range(1, 4);
    Unit->PushPauseAttack();
}

// Starts the dash on tick 0, then waits for the unit to stop. The dodge bonus added at the start
// is taken off again at the end, so MovingDodge must keep its value during a dash or a remainder
// stays in the modifier.
void Boss1791::Move(int tick) {
    auto* dodge = Unit->Status->DodgeRate;
    if (tick == 0) {
        TryMove();
        dodge->SetModifier(dodge->GetModifier() + MovingDodge);
        SetDashTrail(*Unit, true);
        return;
    }
    if (Unit->IsMoving) {
        return;
    }
    dodge->SetModifier(dodge->GetModifier() - MovingDodge);
    state = State::Cast;
    next = LsManager::FrameTime() + FixedPoint::One;
}

// Casts once per entry and goes back to Move while rounds remain. With count = 2 the path is Move,
// Cast (1 left), Move, Cast (0 left); the state then stays Cast, and after the wait the next tick
// finds count below 1 and returns to Idle.
void Boss1791::Cast(int tick) {
    if (tick == 0) {
        SetDashTrail(*Unit, false);
    }
    if (count < 1) {
        state = State::Idle;
        Unit->PopPauseAttack();
        return;
    }
    // Straight at the skill: the second and third casts of a cycle do not wait for its cooldown.
    skill->Cast();
    --count;
    if (count > 0) {
        state = State::Move;
    }
    // Waits out the wind-up and 2 seconds more: a ReleaseDelay of 3 makes the next step come 5
    // seconds after the cast.
    next = LsManager::FrameTime() + skill->ReleaseDelay + FixedPoint(2);
}

// Picks a cell in columns 5 to 7 on a row other than the current one. If ten draws all give the
// current row, the boss stays, nothing is summoned, and the round goes on to its cast.
void Boss1791::TryMove() {
    int x0 = Unit->Pos().x.RoundToInt();
    int z0 = Unit->Pos().z.RoundToInt();
    for (int attempt = 0; attempt < 10; ++attempt) {
        int x = LsRand::Range(5, 8);
        int z = LsRand::Range(3);
        if (z != z0) {
            Unit->SetTargetPos(FixedVector(x, 0, z));
            RandomSummonAt(x0, z0);
            return;
        }
    }
}

void Boss1791::RandomSummonAt(int x, int z) {
    if (summonlist.empty()) {
        return;
    }
    SummonEnemy* summon = summonlist[static_cast<size_t>(LsRand::Range(static_cast<int32_t>(summonlist.size())))];
    if (!summon || summon->Infos().empty()) {
        return;
    }
    // The summons appear at the cell the boss left, passed in from before the move. The skill's
    // own infos are overwritten for each use, and the start position is rerolled after X and Z are
    // set so that it can follow them.
    LsObservable::Timer(SummonDelay).Subscribe([summon, x, z](int32_t) {
        for (CreateEnemyInfo& info : summon->Infos()) {
            info.X = x;
            info.Z = z;
            info.RerollStartPos();
        }
        TryCast(summon, false);
    });
}

void Boss1791::Reflect(TypeBuilder<Boss1791>& type) {
    type.Field("MovingDodge", &Boss1791::MovingDodge).Field("SummonDelay", &Boss1791::SummonDelay);
}

void Skill179101::Reset() {
    EnemySkill::Reset();
    BombingDelay = 1;
    PowerFactor = FixedPoint::Half;
    BurnProbability = 1;
    BurnFactor = FixedPoint::Tenth;
    InitialCooldown = 10;
    DefaultCooldown = 25;
    ReleaseDelay = 3;
    Visual = "Visual179101";
}

void Skill179101::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

SkillEventValue Skill179101::OnCast() {
    EnemySkill::OnCast();
    // The row is fixed at the cast, so the bombs fall there even if the boss changes rows before
    // the release.
    z = Owner ? Owner->Pos().z.RoundToInt() : 0;
    return FixedVector(0, 0, z);
}

void Skill179101::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    UnitLogic* owner = Owner;
    auto snapshot = owner->AttackSnapshot(zorvan::DamageType::DiveBomber);
    // Taken from the full power, before PowerFactor is applied. With the defaults a snapshot power
    // of 200 gives hits of 100 and a burn damage of 20.
    FixedPoint burnDamage = snapshot->Power * BurnFactor;
    auto procedure = snapshot->ToProcedure();
    procedure->SetPower(snapshot->Power * PowerFactor).SetDelay(FixedPoint::Zero).SetIsHit(true);
    FixedPoint burnChance = BurnProbability;
    int row = z;
    const Subject<Bombing>* stream = &*subject;
    // The run goes on whatever becomes of the boss.
    LsObservable::Timer(BombingDelay, FixedPoint::Tenth)
        .Take(RangeX)
        .Subscribe([owner, procedure, burnDamage, burnChance, row, stream](int32_t k) {
            // The run goes toward lower columns: k = 0 strikes column 4, k = 1 column 3 a tenth of
            // a second later.
            GridCollider cell = ToCollider(FixedVector(4 - k, 0, row));
            cell.ExtendHitBox(1, FixedPoint::Half);
            std::vector<UnitLogic*> targets = owner->SearchEnemy(cell);
            stream->OnNext({cell.Pos(), static_cast<int>(targets.size())});
            for (UnitLogic* target : targets) {
                procedure->SetTarget(target);
                AttackInfoPtr attack = procedure->CreateInfo();
                // Subscribed before Apply, as the damage would otherwise be over before anyone
                // listened. A target that the hit kills is not set on fire.
                ObserveAfterDamage(attack).Subscribe([target, owner, burnDamage, burnChance](const DamageInfoPtr&) {
                    if (IsAlive(target)) {
                        ApplyEffect(target, burnChance, EffectGroup::Burning, [owner, burnDamage] {
                            return std::make_shared<Burning>(burnDamage, FixedPoint(5), owner);
                        });
                    }
                });
                attack->Apply();
            }
        });
}

void Skill179101::Reflect(TypeBuilder<Skill179101>& type) {
    type.Base<EnemySkill>()
        .Field("BombingDelay", &Skill179101::BombingDelay)
        .Field("PowerFactor", &Skill179101::PowerFactor)
        .Field("BurnProbability", &Skill179101::BurnProbability)
        .Field("BurnFactor", &Skill179101::BurnFactor);
}

void Skill179201::Reset() {
    EnemySkill::Reset();
    PowerFactor = FixedPoint::Half;
    BomberSpeed = 3;
    TorpedoSpeed = Define::DefaultBomberTorpedoSpeed;
    FloodRate = FixedPoint::Half;
    InitialCooldown = 10;
    DefaultCooldown = 35;
    ReleaseDelay = 3;
    Visual = "Visual179201";
}

bool Skill179201::CanCast() {
    return EnemySkill::CanCast() && Owner && !Owner->EnemyUnits().empty();
}

SkillEventValue Skill179201::OnCast() {
    EnemySkill::OnCast();
    UnitLogic* target = Owner ? RandomEnemy(*Owner) : nullptr;
    // Without a target the column is drawn from 0 to 4.
    x = target ? target->Pos().x.RoundToInt() : LsRand::Range(5);
    return FixedVector(x, 0, 0);
}

void Skill179201::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    UnitLogic* owner = Owner;
    auto snapshot = owner->AttackSnapshot(zorvan::DamageType::TorpedoBomber, 3);
    snapshot->HitRate = snapshot->HitRate + FixedPoint::One;
    // Replaces the snapshot's own power with the final torpedo power times PowerFactor; an owner
    // without a status gets zero.
    snapshot->Power = (owner->Status ? owner->Status->TorpedoPower->Final() : FixedPoint::Zero) * PowerFactor;
    FixedPoint torpedoSpeed = TorpedoSpeed;
    FixedPoint floodRate = FloodRate;
    for (int row = 0; row <= 2; ++row) {
        auto bomber = std::dynamic_pointer_cast<TorpedoBomberLogic>(snapshot->ToBomber(true));
        if (!bomber) {
            continue;
        }
        bomber->SetPos({owner->Pos().x, AircraftLogic::CruisingAltitude, FixedPoint(row)}, false);
        bomber->SetSpeed(BomberSpeed);
        // Torpedoes exist only once the bomber drops them, so their speed, distance and flood rate
        // are set from the drop event. The values are local copies, which keeps the callback
        // independent of the skill.
        bomber->DropSubject.AsObservable().Subscribe([torpedoSpeed,
                                                      floodRate](const std::shared_ptr<TorpedoBomberDropInfo>& drop) {
            for (const auto& torpedo : drop->TorpedoList) {
                torpedo->SetSpeed(torpedoSpeed).SetTravelDist(FixedPoint(7) / FixedPoint(8)).SetFloodRate(floodRate);
            }
        });
        // A raw pointer, because a shared one captured in the bomber's own waypoint callback could
        // keep the bomber alive through itself.
        TorpedoBomberLogic* self = bomber.get();
        FixedVector drop = FixedVector(x, 0, row) + BackVector(owner->Side(), FixedPoint(1) / FixedPoint(4));
        bomber->AddWaypoint(Waypoint::Pos(drop), [self] { self->OnArriveAttackWaypoint(nullptr); });
        owner->AircraftSubject.OnNext(bomber);
    }
}

void Skill179201::Reflect(TypeBuilder<Skill179201>& type) {
    type.Base<EnemySkill>()
        .Field("PowerFactor", &Skill179201::PowerFactor)
        .Field("BomberSpeed", &Skill179201::BomberSpeed)
        .Field("TorpedoSpeed", &Skill179201::TorpedoSpeed)
        .Field("FloodRate", &Skill179201::FloodRate);
}

void Skill179301::Reset() {
    EnemySkill::Reset();
    DamageType = zorvan::DamageType::LargeHE;
    PowerFactor = 1;
    BurnRate = 1;
    MissileFlyingTime = 1;
    InitialCooldown = 5;
    DefaultCooldown = 10;
    ReleaseDelay = FixedPoint(5) / FixedPoint(2);
    Visual = "Visual179301";
}

bool Skill179301::CanCast() {
    return EnemySkill::CanCast() && Owner && !Owner->EnemyUnits().empty();
}

void Skill179301::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

SkillEventValue Skill179301::OnCast() {
    EnemySkill::OnCast();
    UnitLogic* target = Owner ? RandomEnemy(*Owner) : nullptr;
    if (target) {
        center = FixedVector(target->Pos().x.Round(), 0, target->Pos().z.Round());
    } else {
        // The column is drawn in its own statement, which fixes its place before the row draw
        // below.
        int column = LsRand::Range(5);
        center = FixedVector(column, 0, LsRand::Range(2));
    }
    return center;
}

void Skill179301::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor);
    auto procedure = snapshot->ToProcedure();
    procedure->SetBurnRate(BurnRate).SetDelay(FixedPoint::Zero).SetIsHit(true);
    FixedVector at = center;
    UnitSide side = Owner->Side();
    LsObservable::Timer(FixedPoint::Zero, FixedPoint::Tenth).Take(3).Subscribe([this, procedure, at, side](int32_t k) {
        // The step runs -1, 0, 1, with one missile along the forward axis and one across the rows
        // each time. Around column 2, row 1, the second missile falls on rows 0, 1 and 2 of column
        // 2. Six missiles thus form a cross of five cells, and the centre is hit twice.
        FixedPoint step(k - 1);
        Fire(procedure, at + ForwardVector(side, step));
        Fire(procedure, at + FixedVector(0, 0, step));
    });
}

// Announces the missile with its flying time at once but searches for enemies only at impact, so a
// unit that leaves the area in time is missed and one that enters it is hit.
void Skill179301::Fire(const std::shared_ptr<AttackInfo::Procedure>& procedure, FixedVector pos) {
    subject->OnNext({pos, MissileFlyingTime});
    UnitLogic* owner = Owner;
    LsObservable::Timer(MissileFlyingTime).Subscribe([owner, procedure, pos](int32_t) {
        GridCollider area = ToCollider(pos);
        area.ExtendHitBox(FixedPoint(3) / FixedPoint(4), FixedPoint(3) / FixedPoint(4));
        for (UnitLogic* enemy : owner->SearchEnemy(area)) {
            procedure->SetTarget(enemy);
            procedure->Apply();
        }
    });
}

void Skill179301::Reflect(TypeBuilder<Skill179301>& type) {
    type.Base<EnemySkill>()
        .Field("DamageType", &Skill179301::DamageType)
        .Field("PowerFactor", &Skill179301::PowerFactor)
        .Field("BurnRate", &Skill179301::BurnRate)
        .Field("MissileFlyingTime", &Skill179301::MissileFlyingTime);
}

void Skill179302::BomberInfo::Reflect(TypeBuilder<BomberInfo>& type) {
    type.Field("Offset", &BomberInfo::Offset).Field("Skin", &BomberInfo::Skin).Field("Torpedo", &BomberInfo::Torpedo);
}

void Skill179302::Reset() {
    EnemySkill::Reset();
    LaunchDelay = 1;
    LaunchInterval = FixedPoint(2) / FixedPoint(10);
    LaunchMotion.clear();
    GroupCount = 2;
    DiveBomberSpeed = 8;
    TorpedoBomberSpeed = 8;
    HpFactor = 1;
    PowerFactor = FixedPoint::Half;
    auto eighths = [](int n) { return FixedPoint(n) / FixedPoint(8); };
    // Three pairs, mirrored across the owner's row and listed in launch order: x is 1/8, 5/8 and
    // 7/8 back, z is 1.5, 1.25 and 0.625 to either side. The first four are dive bombers, the last
    // two carry torpedoes.
    BomberInfos = {{{-eighths(1), eighths(12)}, 27, false}, {{-eighths(1), -eighths(12)}, 27, false},
                   {{-eighths(5), eighths(10)}, 29, false}, {{-eighths(5), -eighths(10)}, 29, false},
                   {{-eighths(7), eighths(5)}, 28, true},   {{-eighths(7), -eighths(5)}, 28, true}};
    InitialCooldown = 10;
    DefaultCooldown = 35;
    ReleaseDelay = 3;
    Visual = "Visual179302";
}

void Skill179302::OnPreload(AssetRequests& queue) {
    EnemySkill::OnPreload(queue);
    for (const BomberInfo& info : BomberInfos) {
        if (auto skin = BattleMaster::Current().GetAircraftSkin(info.Skin)) {
            queue.LoadAircraftSkeleton(skin->Skeleton);
        }
    }
}

void Skill179302::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

SkillEventValue Skill179302::OnCast() {
    EnemySkill::OnCast();
    UnitLogic* owner = Owner;
    UnitLogic* target = owner ? TargetFinder::BasicCV(*owner) : nullptr;
    // Nobody to attack: the squadron stays home.
    if (!target) {
        return {};
    }
    // Both snapshots are taken at the cast and shared by all aircraft of their type, so later
    // changes to the owner's stats do not reach bombers still to be launched.
    auto makeSnapshot = [this, owner](zorvan::DamageType type) {
        auto snapshot = owner->AttackSnapshot(type, GroupCount);
        snapshot->HitRate = snapshot->HitRate + FixedPoint::One;
        snapshot->AircraftHp = snapshot->AircraftHp * HpFactor;
        snapshot->SetPowerMultiplier(PowerFactor);
        return snapshot;
    };
    auto dive = makeSnapshot(zorvan::DamageType::DiveBomber);
    auto torpedo = makeSnapshot(zorvan::DamageType::TorpedoBomber);
    std::vector<BomberInfo> infos = BomberInfos;
    // The part of the wind-up left after the first launch. With the defaults it is 2 seconds: the
    // six aircraft appear from 1.0 to 2.0 seconds after the cast and leave from 3.0 to 4.0, the
    // first of them just as ReleaseDelay ends.
    FixedPoint hold = ReleaseDelay - LaunchDelay;
    std::string motion = LaunchMotion;
    FixedPoint diveSpeed = DiveBomberSpeed;
    FixedPoint torpedoSpeed = TorpedoBomberSpeed;
    const Subject<std::shared_ptr<AircraftLogic>>* stream = &*subject;
    LsObservable::Timer(LaunchDelay, LaunchInterval).Take(static_cast<int>(infos.size())).Subscribe([=](int32_t k) {
        const BomberInfo& info = infos[static_cast<size_t>(k)];
        if (k == 0 && !motion.empty()) {
            owner->PlaySpecialMotion(motion, SkillMotionPriority, false);
        }
        auto aircraft = (info.Torpedo ? torpedo : dive)->ToBomber(true);
        if (!aircraft) {
            return;
        }
        // The offset's x is turned to the owner's side, while its y is used as a distance across
        // the rows.
        FixedVector place = owner->Pos() + FixedVector(Norm(owner->Side(), info.Offset.x),
                                                       AircraftLogic::CruisingAltitude, info.Offset.y);
        aircraft->SetSpeed(info.Torpedo ? torpedoSpeed : diveSpeed)
            .SetSkin(info.Skin)
            .SetAcceleration(1024)
            .SetPos(place, true);
        aircraft->AddRawWaypoint(Waypoint::Pause(hold)).AddAttackWaypoint(target);
        // The owner's subscribers get the aircraft before the skill's own stream does, and both
        // get it with its waypoints already set.
        owner->AircraftSubject.OnNext(aircraft);
        stream->OnNext(aircraft);
    });
    return target;
}

void Skill179302::Reflect(TypeBuilder<Skill179302>& type) {
    type.Base<EnemySkill>()
        .Field("LaunchDelay", &Skill179302::LaunchDelay)
        .Field("LaunchInterval", &Skill179302::LaunchInterval)
        .Field("LaunchMotion", &Skill179302::LaunchMotion)
        .Field("GroupCount", &Skill179302::GroupCount)
        .Field("DiveBomberSpeed", &Skill179302::DiveBomberSpeed)
        .Field("TorpedoBomberSpeed", &Skill179302::TorpedoBomberSpeed)
        .Field("HpFactor", &Skill179302::HpFactor)
        .Field("PowerFactor", &Skill179302::PowerFactor)
        .Field("BomberInfos", &Skill179302::BomberInfos);
}

} // namespace zorvan

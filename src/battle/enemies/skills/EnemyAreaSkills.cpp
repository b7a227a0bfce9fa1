/*
 * Carries out three enemy skills that work on grid cells: a barrage of delayed missiles, a swing
 * followed by a burning wall, and the summoning of further units. Reset gives the defaults, OnInit
 * derives the running state from the configured fields, and OnRelease does the work, for the wall
 * with the unit that OnCast locked. Launches, hits and summons go out through subjects, which
 * OnDispose completes. The timed parts run on LsObservable after OnRelease has returned, so their
 * callbacks work with values captured beforehand. The missile count and the summon counters last
 * from one release to the next and are written out by WriteState.
 */
#include "battle/enemies/skills/EnemyAreaSkills.h"

#include "battle/enemies/skills/EnemySalvos.h"
#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AssetRequests.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleState.h"
#include "battle/units/Burning.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridBound.h"
#include "battle/units/GridManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitStatus.h"

namespace zorvan {

namespace {

// A missing unit or status gives zero, so callers get an attack without power instead of having to
// check for null.
FixedPoint GunPowerOf(const UnitLogic* unit) {
    return unit && unit->Status ? unit->Status->GunPower->Final() : FixedPoint::Zero;
}

} // namespace

// With these defaults all missiles are launched before the first one lands: the tenth leaves 9 *
// 0.3 = 2.7 after the first, which strikes at 3.
void MissileBombing::Reset() {
    EnemySkill::Reset();
    PowerFactor = 1;
    MissileDelay = 3;
    MissileInterval = FixedPoint(3) / FixedPoint(10);
    InitCount = 5;
    MaxCount = 10;
    InitialCooldown = 5;
    DefaultCooldown = 25;
    ReleaseDelay = FixedPoint::Half;
    Visual = "MissileBombing";
}

void MissileBombing::OnInit() {
    EnemySkill::OnInit();
    missileCount = InitCount;
}

// The launch series is stopped before the subjects complete, so no further launch is sent to a
// completed subject.
void MissileBombing::OnDispose() {
    cancel.Dispose();
    launchSubject->OnCompleted();
    attackSubject->OnCompleted();
    EnemySkill::OnDispose();
}

// Draws without replacement: each pick takes one random number and removes its cell, so no cell
// comes twice. A count above the number of cells yields them all in random order, and zero or less
// yields none. The fixed row-by-row order of the list matters, because the same random numbers
// must lead to the same cells on every run.
std::vector<FixedVector> MissileBombing::Pick(int count) {
    const GridBound& bound = GridBound::PlayerParkable;
    std::vector<FixedVector> cells;
    for (int z = bound.MinZ(); z <= bound.MaxZ(); ++z) {
        for (int x = bound.MinX(); x <= bound.MaxX(); ++x) {
            cells.emplace_back(x, 0, z);
        }
    }
    std::vector<FixedVector> picked;
    for (int i = 0; i < count && !cells.empty(); ++i) {
        int at = LsRand::Range(static_cast<int32_t>(cells.size()));
        picked.push_back(cells[static_cast<size_t>(at)]);
        // The last cell fills the gap, which avoids shifting the rest. Drawing index 1 from A B C
        // D picks B and leaves A D C.
        cells[static_cast<size_t>(at)] = cells.back();
        cells.pop_back();
    }
    return picked;
}

// Draws all cells at once, then launches at them one by one. The power is also computed here, so a
// change of gun power during the barrage does not alter its strikes.
void MissileBombing::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    UnitLogic* owner = Owner;
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(owner)
        .SetPower(GunPowerOf(owner) * PowerFactor)
        .SetDamageType(zorvan::DamageType::Special)
        .SetDelay(FixedPoint::Zero);
    // The count is read before it is raised and clamped only for use: with 5 and 10 the releases
    // fire 5, 6, 7, 8, 9, 10 and then stay at 10, while missileCount itself keeps growing.
    int count = std::min(missileCount, MaxCount);
    ++missileCount;
    auto cells = std::make_shared<std::vector<FixedVector>>(Pick(count));
    // Paired with the PopPauseAttack in Finally below, one push and one pop for each series, so
    // the owner's attack pause covers the launches but not the flight of the last missiles.
    owner->PushPauseAttack();
    const Subject<FixedVector>* launches = &*launchSubject;
    const Subject<AttackInfoPtr>* attacks = &*attackSubject;
    FixedPoint delay = MissileDelay;
    // All strikes of a barrage share one procedure, so each must set the target, position and hit
    // flag again before Apply, or it would carry over those of the strike before.
    auto strike = [owner, procedure, attacks](FixedVector cell) {
        procedure->SetTargetPos(cell).SetIsGroupAttack(true);
        GridCollider box(cell, FixedVector(1, 0, 1));
        std::vector<UnitLogic*> units = owner->SearchEnemyWithin(box);
        // An empty cell still applies the procedure once, with no target and as a miss, so that
        // observers learn of the impact.
        if (units.empty()) {
            procedure->SetTarget(nullptr).SetTargetPos(cell).SetIsHit(false);
            procedure->Apply(attacks);
            return;
        }
        procedure->SetIsHit(true);
        for (UnitLogic* unit : units) {
            procedure->SetTarget(unit).SetTargetPos(cell);
            procedure->Apply(attacks);
        }
    };
    // A missile once launched strikes even if the skill goes; the series itself ends with the skill.
    cancel = LsObservable::Interval(MissileInterval)
                 .Take(static_cast<int>(cells->size()))
                 .Finally([owner] { owner->PopPauseAttack(); })
                 .Subscribe([cells, launches, delay, strike](int32_t i) {
                     // The index stays in range because Take is given the size of the drawn list,
                     // which can be smaller than the count asked for.
                     FixedVector cell = (*cells)[static_cast<size_t>(i)];
                     launches->OnNext(cell);
                     LsObservable::Timer(delay).Subscribe([strike, cell](int32_t) { strike(cell); });
                 });
}

void MissileBombing::WriteState(StateWriter& out) const {
    EnemySkill::WriteState(out);
    out.Int("missiles", missileCount);
}

void MissileBombing::Reflect(TypeBuilder<MissileBombing>& type) {
    type.Base<EnemySkill>()
        .Field("PowerFactor", &MissileBombing::PowerFactor)
        .Field("MissileDelay", &MissileBombing::MissileDelay)
        .Field("MissileInterval", &MissileBombing::MissileInterval)
        .Field("InitCount", &MissileBombing::InitCount)
        .Field("MaxCount", &MissileBombing::MaxCount);
}

void Firewall::Reset() {
    EnemySkill::Reset();
    SwingRange = {2, 3};
    SwingForwardOffset = FixedPoint::Half;
    SwingPowerFactor = 1;
    FireDelay = 1;
    FireAllLines = true;
    FirePowerFactor = 1;
    FireDuration = 40;
    TargetRule = {TargetSelectRule{}};
    BurnProbability = 1;
    BurnPowerFactor = FixedPoint::Tenth;
    BurnDuration = 10;
    Visual = "Firewall_1x3";
}

// An index other than 0 or 1 gets a default-constructed observable.
Observable<AttackInfoPtr> Firewall::ObserveAttackInfo(int index) {
    if (index == 0) {
        return swingSubject->AsObservable();
    }
    if (index == 1) {
        return fireSubject->AsObservable();
    }
    return {};
}

void Firewall::OnDispose() {
    lockSubject->OnCompleted();
    swingSubject->OnCompleted();
    fireSubject->OnCompleted();
    wallSubject->OnCompleted();
    EnemySkill::OnDispose();
}

// The locked unit is returned as the event value from which OnRelease takes its target. Without an
// owner or a match the value is empty and no lock is announced.
SkillEventValue Firewall::OnCast() {
    EnemySkill::OnCast();
    if (!Owner) {
        return {};
    }
    UnitLogic* locked = TargetSelectRuleExt::Roll(TargetRule, EnemiesOf(*Owner));
    if (!locked) {
        return {};
    }
    lockSubject->OnNext(locked);
    return locked;
}

// The swing hits whoever is in its box now, regardless of the lock. Only the wall depends on the
// locked unit.
void Firewall::OnRelease(const SkillEventValue& param) {
    if (!Owner) {
        return;
    }
    auto snapshot = Owner->AttackSnapshot(zorvan::DamageType::ExLargeAP);
    snapshot->SetPowerMultiplier(SwingPowerFactor);
    auto procedure = snapshot->ToProcedure();
    procedure->SetDelay(FixedPoint::Zero).SetIsHit(true);
    FixedVector centre = Owner->Pos() + ForwardVector(Owner->Side(), SwingForwardOffset);
    GridCollider box(centre, FixedVector(SwingRange.x, 0, SwingRange.y));
    for (UnitLogic* enemy : Owner->SearchEnemyWithin(box)) {
        procedure->SetTarget(enemy);
        procedure->Apply(&*swingSubject);
    }
    // get_if gives null when the cast found no target. The swing has then still been dealt, and
    // RaiseWall returns without a wall.
    UnitLogic* const* locked = std::get_if<UnitLogic*>(&param);
    UnitLogic* target = locked ? *locked : nullptr;
    LsObservable::Timer(FireDelay).Subscribe([this, target](int32_t) { RaiseWall(target); });
}

// Runs FireDelay after the release and checks the owner again, since an owner that died in between
// raises no wall.
void Firewall::RaiseWall(UnitLogic* locked) {
    if (!locked || !IsAlive(Owner)) {
        return;
    }
    // Where the locked ship is now, or was when it sank.
    FixedVector at = locked->Pos();
    GridCollider wall{FixedVector::Zero, FixedVector::Zero};
    // The position is rounded to whole cells. A ship at x 2.4 puts the wall on column 2, where
    // this branch spans rows 0 to 2 whatever the ship's row, while the other uses only the ship's
    // own rounded cell.
    if (FireAllLines) {
        FixedPoint x = at.x.Round();
        wall = GridCollider(x, x, 0, 2);
        wall.ExtendHitBox(1, 1);
    } else {
        wall = GridCollider(FixedVector(at.x.Round(), 0, at.z.Round()), FixedVector(1, 0, 1));
    }
    // The burn ticks below capture this local and other copies instead of the skill, as they may
    // run after it is gone.
    UnitLogic* owner = Owner;
    auto snapshot = owner->AttackSnapshot(zorvan::DamageType::ExLargeHE);
    snapshot->SetPowerMultiplier(FirePowerFactor);
    auto procedure = snapshot->ToProcedure();
    procedure->SetDelay(FixedPoint::Zero).SetIsHit(true);
    for (UnitLogic* enemy : owner->SearchEnemyWithin(wall)) {
        procedure->SetTarget(enemy);
        procedure->Apply(&*fireSubject);
    }
    wallSubject->OnNext(wall.Pos());
    // The burn's power is fixed when the wall rises, and one Burning object serves all ticks and
    // ships. With a factor of a tenth, gun power 200 gives 20.
    std::shared_ptr<Burning> burn = std::make_shared<Burning>(GunPowerOf(owner) * BurnPowerFactor, BurnDuration, owner);
    FixedPoint chance = BurnProbability;
    // The wall is not the skill's: it burns to its end even if the skill goes, but not past the battle.
    LsObservable::Interval(TickInterval)
        // Counted in whole ticks: the frame clock's tenths drift from the half seconds, so measured against it the
        // tick due on the wall's last moment would fall a hair past its end.
        .TakeWhile([duration = FireDuration](int32_t tick) {
            // Tick 0 stands for the end of the first interval, hence the plus one. With a duration
            // of 40, tick 79 gives 80 * 0.5 = 40 and still burns, while tick 80 gives 40.5 and
            // ends the series, making 80 chances.
            return LsManager::Instance() && FixedPoint(tick + 1) * TickInterval <= duration;
        })
        .Subscribe([owner, wall, burn, chance](int32_t) {
            // The wall is searched afresh on each tick, so ships that enter later can catch fire
            // and those that left are spared.
            for (UnitLogic* enemy : owner->SearchEnemyWithin(wall)) {
                ApplyEffect(enemy, chance, burn, true);
            }
        });
}

void Firewall::Reflect(TypeBuilder<Firewall>& type) {
    type.Base<EnemySkill>()
        .Field("SwingRange", &Firewall::SwingRange)
        .Field("SwingForwardOffset", &Firewall::SwingForwardOffset)
        .Field("SwingPowerFactor", &Firewall::SwingPowerFactor)
        .Field("FireDelay", &Firewall::FireDelay)
        .Field("FireAllLines", &Firewall::FireAllLines)
        .Field("FirePowerFactor", &Firewall::FirePowerFactor)
        .Field("FireDuration", &Firewall::FireDuration)
        .Field("TargetRule", &Firewall::TargetRule)
        .Field("BurnProbability", &Firewall::BurnProbability)
        .Field("BurnPowerFactor", &Firewall::BurnPowerFactor)
        .Field("BurnDuration", &Firewall::BurnDuration);
}

void SummonEnemy::Option::Reflect(TypeBuilder<Option>& type) {
    type.Field("LimitAlive", &Option::LimitAlive)
        .Field("LimitSummonAlive", &Option::LimitSummonAlive)
        .Field("LimitSummonTotal", &Option::LimitSummonTotal)
        .Field("WhenGridParkable", &Option::WhenGridParkable)
        .Field("SpawnAnim", &Option::SpawnAnim);
}

void SummonEnemy::Entry::Reflect(TypeBuilder<Entry>& type) {
    type.Field("DataId", &Entry::DataId)
        .Field("X", &Entry::X)
        .Field("Z", &Entry::Z)
        .Field("HpFactor", &Entry::HpFactor)
        .Field("PowerFactor", &Entry::PowerFactor);
}

void SummonEnemy::Reset() {
    EnemySkill::Reset();
    option = Option{};
    ReleaseDelay = 0;
    Visual = "SummonEnemy";
}

// The units are created in the middle of battle, so their assets are requested up front, one
// request for each entry.
void SummonEnemy::OnPreload(AssetRequests& queue) {
    EnemySkill::OnPreload(queue);
    for (const Entry& entry : infoList) {
        queue.LoadEnemyUnit(entry.DataId);
    }
}

// Turns the authored entries into the list the battle works on. Factors multiply: an entry with
// HpFactor 1.5 under a summoner with 2 gives 3. They are read once here, so later changes to the
// summoner's factors do not reach its summons.
void SummonEnemy::OnInit() {
    EnemySkill::OnInit();
    *counter = std::make_shared<Counter>();
    // Summons are as strong as their summoner.
    FixedPoint hp = Owner && Owner->Status ? Owner->Status->HpFactor : FixedPoint::One;
    FixedPoint power = Owner && Owner->Status ? Owner->Status->PowerFactor : FixedPoint::One;
    // Clearing first keeps a repeated init from doubling the entries.
    infos->clear();
    for (const Entry& entry : infoList) {
        CreateEnemyInfo info = CreateEnemyInfo::New(entry.DataId, entry.HpFactor * hp, entry.PowerFactor * power);
        info.X = entry.X;
        info.Z = entry.Z;
        infos->push_back(info);
    }
}

void SummonEnemy::OnDispose() {
    if (*counter) {
        (*counter)->disposed = true;
    }
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

// A limit of zero or less is off. LimitAlive is held against the whole battle's living enemies,
// not just these summons, LimitSummonAlive falls free again as summons die, and LimitSummonTotal
// never does.
bool SummonEnemy::CheckLimit() const {
    if (option.LimitAlive > 0 && GameManager::AliveEnemyCount() >= option.LimitAlive) {
        return false;
    }
    if (option.LimitSummonAlive > 0 && AliveCount() >= option.LimitSummonAlive) {
        return false;
    }
    return option.LimitSummonTotal <= 0 || totalCount < option.LimitSummonTotal;
}

// A blocked entry is given a new start position but still reports false. The new cell is tested
// only at the next call, so repeated checks go on looking for a free one.
bool SummonEnemy::CanSummon(CreateEnemyInfo& info) const {
    if (!option.WhenGridParkable) {
        return true;
    }
    if (IsParkable(GridManager::Tile(info.StartPos()))) {
        return true;
    }
    info.RerollStartPos();
    return false;
}

// Readiness and limits come first, so start positions are rerolled only when a cast is otherwise
// possible. One placeable entry is enough.
bool SummonEnemy::CanCast() {
    if (!EnemySkill::CanCast() || !CheckLimit()) {
        return false;
    }
    for (CreateEnemyInfo& info : *infos) {
        if (CanSummon(info)) {
            return true;
        }
    }
    return false;
}

// Makes at most one round, starting where the last release stopped.
void SummonEnemy::OnRelease(const SkillEventValue&) {
    GameManagerInstance* manager = GameManager::Instance();
    std::vector<CreateEnemyInfo>& list = *infos;
    if (!manager || list.empty()) {
        return;
    }
    for (size_t n = 0; n < list.size(); ++n) {
        CreateEnemyInfo& info = list[index % list.size()];
        // The index moves on before the checks, so an entry that is blocked or over the limit
        // gives up its turn. With three entries and room for two, entries 0 and 1 are created, the
        // third try stops the release, and the next one begins at entry 0 again.
        ++index;
        // Checked again for each entry, since every unit created in this round can use up a limit.
        if (!CheckLimit()) {
            return;
        }
        if (!CanSummon(info)) {
            continue;
        }
        UnitLogic* unit = manager->CreateEnemyUnit(info, true, option.SpawnAnim, true);
        if (!unit) {
            continue;
        }
        // The death callback holds its own share of the counter, so it stays valid after the skill
        // is gone. The living count is raised before subscribing, so a death can only lower a
        // count that includes the unit.
        std::shared_ptr<Counter> count = *counter;
        ++count->alive;
        unit->ObserveDie().Subscribe([count](const DamageInfoPtr&) {
            if (!count->disposed) {
                --count->alive;
            }
        });
        // Units that could not be created never get here and do not use up the total. Both counts
        // are updated before observers are told of the unit.
        ++totalCount;
        subject->OnNext(unit);
    }
}

void SummonEnemy::WriteState(StateWriter& out) const {
    EnemySkill::WriteState(out);
    out.Int("alive", AliveCount());
    out.Int("total", totalCount);
    out.Int("index", static_cast<int64_t>(index));
}

void SummonEnemy::Reflect(TypeBuilder<SummonEnemy>& type) {
    type.Base<EnemySkill>().Field("option", &SummonEnemy::option).Field("infoList", &SummonEnemy::infoList);
}

} // namespace zorvan

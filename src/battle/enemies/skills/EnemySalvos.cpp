/*
 * Picks targets or cells and applies damage straight to the units found. The random shots roll a
 * new target on each timer tick and share one procedure made at the release; the rapid form adds a
 * damage delay to that procedure. EnemyAP splits its work: the cast counts enemies per candidate
 * centre and fixes targetPos and targetCollider, and the release damages whoever stands there by
 * then. The range lines and the written state read those two as well, so they reflect the latest
 * cast.
 */
#include "battle/enemies/skills/EnemySalvos.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleState.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/UnitStatus.h"

#include <array>
#include <cstdlib>

namespace zorvan {

std::vector<UnitLogic*> EnemiesOf(const UnitLogic& unit) {
    std::vector<UnitLogic*> list;
    // Life is not checked here; the skills that roll from this list test the rolled unit with
    // IsAlive.
    for (const auto& [id, enemy] : unit.EnemyUnits()) {
        list.push_back(enemy);
    }
    return list;
}

void EnemyRandomShot::Reset() {
    EnemySkill::Reset();
    ShootCount = 10;
    ShootInterval = FixedPoint::Tenth;
    DamageType = zorvan::DamageType::ExLargeAP;
    PowerFactor = 1;
    HitRate = 1;
    Rules = {TargetSelectRule{}};
    Visual = "EnemyRandomShot";
}

void EnemyRandomShot::OnDispose() {
    subject->OnCompleted();
    EnemySkill::OnDispose();
}

std::shared_ptr<AttackInfo::Procedure> EnemyRandomShot::MakeProcedure() {
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor);
    // The HitRate field is added to the snapshot's rate, not put in its place, so the default of 1
    // raises it by 1.
    snapshot->HitRate = snapshot->HitRate + HitRate;
    return snapshot->ToProcedure();
}

void EnemyRandomShot::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    auto procedure = MakeProcedure();
    // The salvo runs its course even if the skill goes; it needs only its owner.
    UnitLogic* owner = Owner;
    const Subject<AttackInfoPtr>* stream = &*subject;
    std::vector<TargetSelectRule> rules = Rules;
    // With 10 shots at 0.1 the ticks fall at 0, 0.1 and so on to 0.9. A tick whose roll finds no
    // living unit is spent, not made up later.
    LsObservable::Timer(FixedPoint::Zero, ShootInterval)
        .Take(ShootCount)
        .Subscribe([owner, procedure, stream, rules](int32_t) {
            if (!IsAlive(owner)) {
                return;
            }
            UnitLogic* target = TargetSelectRuleExt::Roll(rules, EnemiesOf(*owner));
            if (IsAlive(target)) {
                procedure->SetTarget(target);
                procedure->Apply(stream);
            }
        });
}

void EnemyRandomShot::Reflect(TypeBuilder<EnemyRandomShot>& type) {
    type.Base<EnemySkill>()
        .Field("ShootCount", &EnemyRandomShot::ShootCount)
        .Field("ShootInterval", &EnemyRandomShot::ShootInterval)
        .Field("DamageType", &EnemyRandomShot::DamageType)
        .Field("PowerFactor", &EnemyRandomShot::PowerFactor)
        .Field("HitRate", &EnemyRandomShot::HitRate)
        .Field("Rules", &EnemyRandomShot::Rules);
}

void EnemyRandomRapidShot::Reset() {
    EnemyRandomShot::Reset();
    DamageDelay = 0;
    Visual = "EnemyRandomRapidShot";
}

std::shared_ptr<AttackInfo::Procedure> EnemyRandomRapidShot::MakeProcedure() {
    auto procedure = EnemyRandomShot::MakeProcedure();
    procedure->SetDelay(DamageDelay);
    return procedure;
}

void EnemyRandomRapidShot::Reflect(TypeBuilder<EnemyRandomRapidShot>& type) {
    type.Base<EnemyRandomShot>().Field("DamageDelay", &EnemyRandomRapidShot::DamageDelay);
}

const GridClamper& EnemyAP::Clamper() {
    static const GridClamper clamper = [] {
        GridClamper made;
        // Five columns ahead by three rows: the centres 2 to 4 that OnCast weighs, with one more
        // column before and behind them.
        made.Range = GridCollider(1, 5, -1, 1);
        made.Range.ExtendHitBox(1, 1);
        made.Snap = true;
        return made;
    }();
    return clamper;
}

void EnemyAP::Reset() {
    EnemySkill::Reset();
    PowerFactor = 1;
    Visual = "EnemyAP";
}

void EnemyAP::OnDispose() {
    attackSubject->OnCompleted();
    bulletSubject->OnCompleted();
    EnemySkill::OnDispose();
}

bool EnemyAP::OnCheckCanCast() {
    return Owner && !Owner->SearchEnemyWithin(Clamper().GetWorldCollider(*Owner)).empty();
}

SkillEventValue EnemyAP::OnCast() {
    EnemySkill::OnCast();
    if (!Owner) {
        return {};
    }
    FixedVector origin;
    GridCollider area = Clamper().GetWorldCollider(*Owner, origin);
    UnitSide side = Owner->Side();
    // Counts of the candidate centres, forward 2..4 by row -1..1.
    std::array<std::array<int, Z_MAX - Z_MIN + 1>, X_MAX - X_MIN + 1> counts{};
    for (UnitLogic* enemy : Owner->SearchEnemyWithin(area)) {
        // Norm turns the world offset into forward columns and rows, so the counting below does
        // not depend on the side.
        FixedVector offset = Norm(side, enemy->Pos() - origin);
        int cx = offset.x.RoundToInt();
        int cz = offset.z.RoundToInt();
        // An enemy counts for the centre in its own cell and for the ones before and behind it in
        // its row: at column 3 it raises centres 2, 3 and 4, at column 1 just centre 2.
        for (int x = cx - 1; x <= cx + 1; ++x) {
            if (x >= X_MIN && x <= X_MAX && cz >= Z_MIN && cz <= Z_MAX) {
                ++counts[x - X_MIN][cz - Z_MIN];
            }
        }
    }
    // Below any real count, so the first candidate is taken even when it counts 0.
    int bestCount = -1;
    int bestX = X_MIN;
    int bestZ = 0;
    // Ranks by higher count, then the row closer to the middle, then the nearer column, then the
    // lower row. If (2, -1) and (4, 0) both count 2, (4, 0) wins because the row is compared
    // before the column. With no enemies counted the choice is (2, 0).
    auto better = [&](int count, int x, int z) {
        if (count != bestCount) {
            return count > bestCount;
        }
        if (std::abs(z) != std::abs(bestZ)) {
            return std::abs(z) < std::abs(bestZ);
        }
        if (x != bestX) {
            return x < bestX;
        }
        return z < bestZ;
    };
    for (int x = X_MIN; x <= X_MAX; ++x) {
        for (int z = Z_MIN; z <= Z_MAX; ++z) {
            int count = counts[x - X_MIN][z - Z_MIN];
            if (better(count, x, z)) {
                bestCount = count;
                bestX = x;
                bestZ = z;
            }
        }
    }
    // Norm is applied a second time to turn the chosen offset back into world directions.
    targetPos = origin + Norm(side, FixedVector(bestX, 0, bestZ));
    targetCollider = GridCollider(targetPos, FixedVector::Zero);
    targetCollider.SetHitBox(FixedPoint(X_RANGE_MAX - X_RANGE_MIN + 1), FixedPoint::One);
    return {};
}

void EnemyAP::OnRelease(const SkillEventValue&) {
    if (!Owner) {
        return;
    }
    UnitSide side = Owner->Side();
    std::array<std::vector<UnitLogic*>, X_RANGE_MAX - X_RANGE_MIN + 1> cells;
    for (UnitLogic* enemy : Owner->SearchEnemyWithin(targetCollider)) {
        // Cells go by where units stand at the release; the key check keeps the array index in
        // range.
        int key = Norm(side, enemy->Pos() - targetPos).x.RoundToInt();
        if (key >= X_RANGE_MIN && key <= X_RANGE_MAX) {
            cells[key - X_RANGE_MIN].push_back(enemy);
        }
    }
    FixedPoint gunPower = Owner->Status ? Owner->Status->GunPower->Final() : FixedPoint::Zero;
    auto procedure = AttackInfo::NewProcedure();
    // Power is split over the bullets of a cell, so with gun power 100 and factor 1 the
    // BulletCountPerGrid attacks on one unit carry 100 in sum, apart from rounding.
    procedure->SetSource(Owner)
        .SetPower(gunPower * PowerFactor / FixedPoint(BulletCountPerGrid))
        .SetDamageTypeToAP()
        .SetIsGroupAttack(true);
    for (int key = X_RANGE_MIN; key <= X_RANGE_MAX; ++key) {
        const std::vector<UnitLogic*>& units = cells[key - X_RANGE_MIN];
        // The unit loop below leaves its last unit in the procedure, so the target is cleared
        // before the next cell's bullets are announced. An empty cell still sends its bullets,
        // marked as not hitting.
        procedure->SetTarget(nullptr).SetTargetPos(targetPos + ForwardVector(side, FixedPoint(key)));
        procedure->SetIsHit(!units.empty());
        for (int i = 0; i < BulletCountPerGrid; ++i) {
            bulletSubject->OnNext(ToBulletInfo(procedure->CreateInfo(), true));
        }
        // Damage is applied per unit, not shared: two units in one cell each receive the full set
        // of attacks.
        for (UnitLogic* unit : units) {
            procedure->SetTarget(unit);
            for (int i = 0; i < BulletCountPerGrid; ++i) {
                procedure->Apply(&*attackSubject);
            }
        }
    }
}

void EnemyAP::OnLoadSkillRange(std::vector<LineParam>& lines) {
    EnemySkill::OnLoadSkillRange(lines);
    lines.push_back(ToLineParam(targetCollider, true));
}

void EnemyAP::WriteState(StateWriter& out) const {
    EnemySkill::WriteState(out);
    // targetCollider is built from this position and fixed sizes, so it has no entry of its own.
    out.Fixed("targetX", targetPos.x);
    out.Fixed("targetZ", targetPos.z);
}

void EnemyAP::Reflect(TypeBuilder<EnemyAP>& type) {
    type.Base<EnemySkill>().Field("PowerFactor", &EnemyAP::PowerFactor);
}

} // namespace zorvan

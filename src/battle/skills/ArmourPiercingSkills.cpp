/*
 * Two skills that deal armour-piercing damage to the enemies in an area ahead of the ship.
 * CanCastStrict and OnCast search the same area, so a cast is allowed only while somebody is in
 * it. PenetrationAP creates a separate attack for each target in order; SpreadAP damages its
 * targets at once and then sends shells that only show the salvo. Attacks and shells leave through
 * subjects, which OnDispose completes before the base class is disposed.
 */
#include "battle/skills/ArmourPiercingSkills.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/GridBound.h"
#include "battle/units/GridMethods.h"
#include "battle/units/GridTile.h"
#include "battle/units/Sides.h"
#include "battle/units/TargetInfo.h"
#include "battle/units/UnitLogic.h"

#include <algorithm>
#include <set>

namespace zorvan {

// The parameters are read back by position, PowerFactor at 0 and Diminish at 1, so the order of
// the AddParam calls matters. Clearing the list first keeps a second Reset from adding them again.
void PenetrationAP::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 20;
    DefaultCooldown = 40;
    Visual = "PenetrationAP";
    Description =
        "前方に必殺の一撃を放ち、直線上のすべての敵を貫通し、砲撃値の{0}の徹甲弾ダメージを与える。敵一体貫通するご"
        "とにダメージが{1}軽減される。";
    ParamList().clear();
    AddParam().PercentageValue(250).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().PercentageValue(50).Info("Diminish");
}

// The box grows to both sides of its centre, so the centre first moves forward by half the length:
// 5 ahead, then 5 each way, which reaches from the ship to 10 ahead.
GridCollider PenetrationAP::Collider() const {
    GridCollider area = ToCollider(Owner->Pos());
    area.MovePos(ForwardVector(Owner->Side(), Length() * FixedPoint::Half)).ExtendHitBox(Length(), Width());
    return area;
}

std::vector<std::shared_ptr<TargetInfo>> PenetrationAP::CollectTargetsInRange(const GridCollider& collider) const {
    std::vector<std::shared_ptr<TargetInfo>> targets;
    for (UnitLogic* enemy : Owner->SearchEnemy(collider)) {
        targets.push_back(TargetInfo::UnitTarget(enemy, *Owner));
    }
    // The order decides how much power each target takes, so ties need a fixed order too; a plain
    // sort would leave the order of equal elements open.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return TargetInfo::DefaultComparer(*a, *b) < 0; });
    return targets;
}

bool PenetrationAP::CanCastStrict() {
    return Owner && !Owner->SearchEnemy(Collider()).empty();
}

SkillEventValue PenetrationAP::OnCast() {
    if (!Owner) {
        return {};
    }
    std::vector<std::shared_ptr<TargetInfo>> targets = CollectTargetsInRange(Collider());
    if (targets.empty()) {
        return {};
    }
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(Owner).SetDamageTypeToAP().SetNoMinusCrit(true).SetIsHit(true);
    FixedPoint power = (Owner->Status ? Owner->Status->GunPower->Final() : FixedPoint::Zero) * PowerFactor();
    FixedPoint keep = FixedPoint::One - Diminish();
    // The power drops only after the attack is created, so the first target takes it in full. With
    // a gun power of 100, a PowerFactor of 2.5 and a Diminish of 0.5, the attacks carry 250, 125
    // and 62.5, at delays of about 0.3, 0.4 and 0.5 s.
    for (size_t i = 0; i < targets.size(); ++i) {
        procedure->SetPower(power)
            .SetTarget(targets[i]->Unit)
            .SetDelay(BaseDelay + FixedPoint(static_cast<int>(i)) * FixedPoint::Tenth);
        AttackInfoPtr attack = procedure->CreateInfo();
        power = power * keep;
        attack->Apply(&*subject);
    }
    return {};
}

void PenetrationAP::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

void PenetrationAP::OnLoadSkillRange(std::vector<LineParam>& lines) {
    LineParam line;
    line.Start = FixedVector::Zero;
    line.End = {Length(), 0, 0};
    line.Width = Width();
    lines.push_back(std::move(line));
}

const GridClamper& SpreadAP::Clamper() {
    static const GridClamper clamper = [] {
        GridClamper made;
        made.Range = GridCollider(X_MIN, X_MAX, Z_MIN, Z_MAX);
        made.Range.ExtendHitBox(1, 1);
        made.Snap = true;
        made.ClampX = true;
        made.ClampZ = false;
        return made;
    }();
    return clamper;
}

void SpreadAP::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 15;
    DefaultCooldown = 30;
    Visual = "SpreadAP";
    Description = "多数の砲弾を同時に撃ち、遠距離縦二列内のすべての敵に砲撃火力値の{0}の徹甲弾ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(75).UpgradeByLevel(true).Info("PowerFactor");
}

bool SpreadAP::CanCastStrict() {
    return Owner && !Owner->SearchEnemy(Clamper().GetWorldCollider(*Owner)).empty();
}

SkillEventValue SpreadAP::OnCast() {
    if (!Owner) {
        return {};
    }
    FixedVector myPos;
    // Also fills myPos, from which the shells' cells are counted later, so damage and shells share
    // one origin.
    GridCollider area = Clamper().GetWorldCollider(Owner->Pos(), Owner->Side(), myPos);
    std::vector<UnitLogic*> enemies = Owner->SearchEnemy(area);
    auto procedure = AttackInfo::NewProcedure();
    FixedPoint gunPower = Owner->Status ? Owner->Status->GunPower->Final() : FixedPoint::Zero;
    procedure->SetSource(Owner).SetPower(gunPower * PowerFactor()).SetDamageTypeToAP();
    std::set<std::pair<int64_t, int64_t>> hits;
    for (UnitLogic* enemy : enemies) {
        for (GridTile* tile : ParkingTilesAt(*enemy, enemy->Pos())) {
            hits.insert({tile->Pos.x.raw, tile->Pos.z.raw});
        }
        procedure->SetTarget(enemy);
        procedure->Apply(&*attackSubject);
    }
    // The shells aim at cells, so the last enemy must not stay on the shared procedure.
    procedure->SetTarget(nullptr);
    UnitSide side = Owner->Side();
    LsObservable::Timer(FixedPoint::Zero, ShootInterval)
        .Take(2)
        .Subscribe([this, procedure, hits, myPos, side](int32_t i) {
            // Wave 0 covers column 4 and wave 1, 0.2 s later, column 5, three rows each. The hits
            // were collected at the cast, so enemies that move in between do not change what the
            // shells show.
            for (int dz = -1; dz <= 1; ++dz) {
                FixedVector pos = myPos + Norm(side, FixedVector(X_MIN + i, 0, dz));
                if (!InBound(pos, GridBound::Map)) {
                    continue;
                }
                procedure->SetTargetPos(pos).SetIsHit(hits.contains({pos.x.raw, pos.z.raw}));
                bulletSubject->OnNext(ToBulletInfo(procedure->CreateInfo(), false));
            }
        });
    return {};
}

void SpreadAP::OnDispose() {
    attackSubject->OnCompleted();
    bulletSubject->OnCompleted();
    ActiveSkill::OnDispose();
}

void SpreadAP::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner) {
        lines.push_back(ToLineParam(Clamper(), Owner->Side()));
    }
}

} // namespace zorvan

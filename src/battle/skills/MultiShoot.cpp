/*
 * Fires gun skills as timed volleys: a cast builds one attack procedure, and a lockstep timer
 * applies it once per shell, handing it the skill's attack stream. In MultiShoot the subclasses
 * hook in twice, through CreateProcedure at the cast and ModifyProcedure before each shell. Since
 * all shells of a volley share the procedure, a target set for one shell stays until another
 * replaces it. RapidShoot runs its own timer and aims within a box that OnInit builds, so OnInit
 * has to come before its range tests, casts and previews.
 */
#include "battle/skills/MultiShoot.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleState.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/WeaponLogic.h"

#include <algorithm>

namespace zorvan {

namespace {

// Returns null when the owner, its default weapon or a target is missing, and the callers hand
// that null on to SetTarget. It reads AttackTarget rather than the query CanCast uses, so it
// belongs to casting and firing, not to tests.
UnitLogic* WeaponTarget(UnitLogic* owner) {
    if (!owner || !owner->DefaultWeapon) {
        return nullptr;
    }
    std::shared_ptr<TargetInfo> target = owner->DefaultWeapon->AttackTarget();
    return target ? target->Unit : nullptr;
}

} // namespace

bool MultiShoot::CanCast() {
    if (!ActiveSkill::CanCast() || !Owner || !Owner->DefaultWeapon) {
        return false;
    }
    // A query: asking must not fill the weapon's target of the frame, which only the simulation's firing does.
    return Owner->DefaultWeapon->QueryAttackTarget() != nullptr;
}

// FocusAP, FocusHE and RandomHE start from this procedure and then adjust it, so what they set
// afterwards replaces what is set here. Power is fixed at the cast: a final gun power of 200 with
// a factor of 0.7 gives 140 for each shell, and an owner without a status gives 0.
std::shared_ptr<AttackInfo::Procedure> MultiShoot::CreateProcedure() {
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetSource(Owner).SetHitRateDelta(FixedPoint::One);
    procedure->SetTarget(WeaponTarget(Owner));
    // The default weapon's damage type is only a default of the source, which does not count as set.
    if (Owner && Owner->DefaultWeapon) {
        procedure->SetDamageType(Owner->DefaultWeapon->DamageType);
    }
    FixedPoint gunPower = Owner && Owner->Status ? Owner->Status->GunPower->Final() : FixedPoint::Zero;
    procedure->SetPower(gunPower * PowerFactor());
    return procedure;
}

SkillEventValue MultiShoot::OnCast() {
    if (!Owner) {
        return {};
    }
    std::shared_ptr<AttackInfo::Procedure> procedure = CreateProcedure();
    int count = BulletCount();
    shotsLeft = count;
    // A new cast ends the timer of the previous volley, even when the new count is below 1 and no
    // shell follows, so two volleys never run together.
    cancel->Dispose();
    *cancel = Disposable();
    if (count < 1) {
        return {};
    }
    *cancel =
        LsObservable::Timer(FixedPoint::Zero, BulletInterval()).Take(count).Subscribe([this, procedure](int32_t tick) {
            // Counted down before the shell is applied, so state written while the hit is handled
            // no longer includes this shell: a volley of 3 reads 2, 1 and 0.
            --shotsLeft;
            // Has to come before Apply, since this is where a subclass can swap the target for the
            // current shell.
            ModifyProcedure(*procedure, tick);
            procedure->Apply(&*subject);
        });
    return {};
}

// Covers the gap between the cast, which chose the target, and the first shell. For index 1 and up
// nothing changes, so the volley stays on the ship that shell 0 was aimed at, even if that ship
// sinks under fire.
void MultiShoot::RecheckFirstTarget(AttackInfo::Procedure& procedure, int index) {
    if (index == 0 && !IsAlive(procedure.Target())) {
        procedure.SetTarget(WeaponTarget(Owner));
    }
}

// The timer stops first because its callback uses this object and the stream; only then is the
// stream completed.
void MultiShoot::OnDispose() {
    cancel->Dispose();
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

// The band is relative to the ship, hence false for world space, and comes from the same weapon
// that supplies the target. Without a default weapon no line is added.
void MultiShoot::OnLoadSkillRange(std::vector<LineParam>& lines) {
    if (Owner && Owner->DefaultWeapon) {
        lines.push_back(ToLineParam(ToCollider(Owner->DefaultWeapon->Range), false));
    }
}

// Without this entry, two skills that differ only in how far their volley has got would write the
// same state.
void MultiShoot::WriteState(StateWriter& out) const {
    ActiveSkill::WriteState(out);
    out.Int("shotsLeft", shotsLeft);
}

void MultiShoot::Reflect(TypeBuilder<MultiShoot>& type) {
    type.Base<ActiveSkill>();
}

void FocusAP::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 12;
    DefaultCooldown = 24;
    Visual = "FocusAP";
    Description =
        "自身のクリティカル値を{2}上昇させ、射程内一番近い敵に、{1}発の砲弾を撃ち込む。一発ごとに砲撃火力値の{0}の"
        "徹甲弾ダメージを与える。";
    // The order of the entries matters: GetParamValue(0), (1) and (2) in the class and {0}, {1}
    // and {2} in the description count from here. Clearing first keeps a repeated Reset from
    // appending a second set.
    ParamList().clear();
    AddParam().PercentageValue(100).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(3).Info("BulletCount");
    AddParam().PercentageValue(20).Info("CritRateUp");
}

// Marks each shell as a hit outright, so the hit-rate delta from the base is left as it is and the
// skill's bonus goes into the critical rate instead. The AP type replaces the weapon's type that
// the base set.
std::shared_ptr<AttackInfo::Procedure> FocusAP::CreateProcedure() {
    auto procedure = MultiShoot::CreateProcedure();
    procedure->SetOverwriteBulletDegree(FixedPoint(10))
        .SetIsHit(true)
        .SetNoMinusCrit(true)
        .SetCritRateDelta(CritRateUp())
        .SetDamageTypeToAP();
    return procedure;
}

void FocusAP::ModifyProcedure(AttackInfo::Procedure& procedure, int index) {
    RecheckFirstTarget(procedure, index);
}

void FocusHE::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 12;
    DefaultCooldown = 24;
    Visual = "FocusHE";
    Description =
        "自身の命中値を{2}上昇させ、前方の一番近い敵に{1}発の砲弾を放つ。一発ごとに砲撃火力値の{0}の榴弾ダメージ"
        "を与える。";
    ParamList().clear();
    AddParam().PercentageValue(70).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(6).Info("BulletCount");
    AddParam().PercentageValue(20).Info("HitRateUp");
}

// The base has to run first: it sets a hit-rate delta of 1 and the weapon's damage type, and both
// are replaced here by the skill's own.
std::shared_ptr<AttackInfo::Procedure> FocusHE::CreateProcedure() {
    auto procedure = MultiShoot::CreateProcedure();
    procedure->SetHitRateDelta(HitRateUp()).SetDamageTypeToHE();
    return procedure;
}

void FocusHE::ModifyProcedure(AttackInfo::Procedure& procedure, int index) {
    RecheckFirstTarget(procedure, index);
}

void RandomHE::Reset() {
    ActiveSkill::Reset();
    InitialCooldown = 12;
    DefaultCooldown = 24;
    Visual = "RandomHE";
    Description =
        "自身の命中値を{2}上昇させ、ランダムで前方中近距離範囲内の敵に{1}発の砲弾を放つ。一発ごとに砲撃火力値の{0}"
        "の榴弾ダメージを与える。";
    ParamList().clear();
    AddParam().PercentageValue(40).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(12).Info("BulletCount");
    AddParam().PercentageValue(20).Info("HitRateUp");
}

std::shared_ptr<AttackInfo::Procedure> RandomHE::CreateProcedure() {
    auto procedure = MultiShoot::CreateProcedure();
    procedure->SetHitRateDelta(HitRateUp()).SetDamageTypeToHE();
    return procedure;
}

// Searches again for each shell from where the ship stands at that moment, so enemies that enter
// or leave the range during the volley count. When nothing is found, the previous target stays in
// the shared procedure and no random number is drawn.
void RandomHE::ModifyProcedure(AttackInfo::Procedure& procedure, int) {
    if (!Owner || !Owner->DefaultWeapon) {
        return;
    }
    targets.clear();
    Owner->DefaultWeapon->SearchTargets(targets, Owner->Pos());
    if (!targets.empty()) {
        procedure.SetTarget(targets[static_cast<size_t>(LsRand::Range(static_cast<int32_t>(targets.size())))]->Unit);
    }
}

void RapidShoot::Reset() {
    ActiveSkill::Reset();
    ShootMotion.clear();
    StopMotion.clear();
    DamageType = zorvan::DamageType::SmallHE;
    ShootRange = {3, 3};
    TargetSelector = TargetSelectorType::Random;
    DamageDelay = FixedPoint::Zero;
    AlwaysCanCast = false;
    Visual = "RapidShoot";
    ParamList().clear();
    AddParam().PercentageValue(50).UpgradeByLevel(true).Info("PowerFactor");
    AddParam().Value(10).Info("BulletCount");
    AddParam().PercentageValue(20).Info("BurnRate");
}

// Raises the authored reach to at least 1 and the width to at least 0.5, then builds the box from
// the front edge of the ship's own cell. A ShootRange of {3, 3} covers x 0.5 to 3.5 and z -1.5 to
// 1.5 relative to the ship. The clamper's flags stay false, so the box is neither snapped nor
// pushed back at the map edge.
void RapidShoot::OnInit() {
    ActiveSkill::OnInit();
    ShootRange.x = FixedPoint::Max(ShootRange.x, FixedPoint::One);
    ShootRange.y = FixedPoint::Max(ShootRange.y, FixedPoint::Half);
    FixedPoint halfWidth = ShootRange.y * FixedPoint::Half;
    clamper = GridClamper{};
    clamper.Range = GridCollider(FixedPoint::Half, ShootRange.x + FixedPoint::Half, -halfWidth, halfWidth);
    targets.clear();
}

void RapidShoot::OnDispose() {
    subject->OnCompleted();
    ActiveSkill::OnDispose();
}

std::vector<UnitLogic*> RapidShoot::EnemiesInRange() const {
    if (!Owner) {
        return {};
    }
    return Owner->SearchEnemy(clamper.GetWorldCollider(*Owner));
}

bool RapidShoot::CanCast() {
    return ActiveSkill::CanCast() && (AlwaysCanCast || !EnemiesInRange().empty());
}

// Adds only the test that AlwaysCanCast waives in CanCast. With the flag off it returns true
// without looking, since CanCast itself asks for an enemy then.
bool RapidShoot::CanCastStrict() {
    return !AlwaysCanCast || !EnemiesInRange().empty();
}

// Searches the box anew at each call. An empty box or a missing owner gives null before Owner is
// read or a random number is drawn. Closest draws none either, so the two selectors advance the
// random source differently.
UnitLogic* RapidShoot::GetTarget() {
    targets = EnemiesInRange();
    if (targets.empty()) {
        return nullptr;
    }
    if (TargetSelector == TargetSelectorType::Closest) {
        FixedVector origin = Owner->Pos();
        // Squared distance is enough for comparing and needs no root: offsets of (3, 0, 1) and (2,
        // 0, 2) give 10 and 8, so the second is closer.
        auto distance = [origin](const UnitLogic* unit) {
            FixedVector d = unit->Pos() - origin;
            return d.x * d.x + d.y * d.y + d.z * d.z;
        };
        // Stable, so that equal distances keep the registry's order on every device.
        std::stable_sort(targets.begin(), targets.end(),
                         [&](const UnitLogic* a, const UnitLogic* b) { return distance(a) < distance(b); });
        return targets.front();
    }
    return targets[static_cast<size_t>(LsRand::Range(static_cast<int32_t>(targets.size())))];
}

SkillEventValue RapidShoot::OnCast() {
    if (!Owner) {
        return {};
    }
    // Count and power are read once at the cast, and each tick of the burst changes only the
    // target of the one procedure built here.
    int count = BulletCount();
    auto snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactor());
    std::shared_ptr<AttackInfo::Procedure> procedure = snapshot->ToProcedure();
    procedure->SetDelay(DamageDelay - FixedPoint(1) / FixedPoint(100)).SetIsHit(true);
    // Runs one tick more than there are shells: with a count of 10, ticks 0 to 9 shoot, and tick
    // 10, a tenth of a second after the last shell, plays StopMotion.
    LsObservable::Timer(FixedPoint::Zero, FixedPoint::Tenth)
        .Take(count + 1)
        .Subscribe([this, procedure, count](int32_t tick) {
            if (!IsAlive(Owner)) {
                return;
            }
            if (tick < count) {
                Owner->PlaySpecialMotion(ShootMotion, SkillMotionPriority, false);
                UnitLogic* target = GetTarget();
                // Set even when null, so that a shot into an empty box does not carry the target
                // of the shell before it.
                procedure->SetTarget(target);
                if (target) {
                    procedure->Apply(&*subject);
                } else {
                    // A shot into an empty box is shown and deals nothing.
                    subject->OnNext(procedure->CreateInfo());
                }
                return;
            }
            Owner->PlaySpecialMotion(StopMotion, SkillMotionPriority, false);
        });
    return {};
}

// Draws the same box that the target search uses, which exists only after OnInit.
void RapidShoot::OnLoadSkillRange(std::vector<LineParam>& lines) {
    lines.push_back(ToLineParam(clamper.Range, false));
}

// Each string is the key of its field in data assets, so renaming one cuts off the assets that use
// it. The clamper is left out because OnInit derives it from ShootRange.
void RapidShoot::Reflect(TypeBuilder<RapidShoot>& type) {
    type.Base<ActiveSkill>()
        .Field("ShootMotion", &RapidShoot::ShootMotion)
        .Field("StopMotion", &RapidShoot::StopMotion)
        .Field("DamageType", &RapidShoot::DamageType)
        .Field("ShootRange", &RapidShoot::ShootRange)
        .Field("TargetSelector", &RapidShoot::TargetSelector)
        .Field("DamageDelay", &RapidShoot::DamageDelay)
        .Field("AlwaysCanCast", &RapidShoot::AlwaysCanCast);
}

} // namespace zorvan

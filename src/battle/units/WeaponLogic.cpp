/*
 * Runs a unit's weapon: derives its figures from equipment data, looks for targets on the grid,
 * keeps the cooldown and fires. The constructor picks one firing routine by weapon kind, and
 * Simulate calls that routine. A routine first checks the cooldown and the frame's target, then
 * starts the cooldowns, and only then deals damage or launches something. Sub guns hit in the same
 * frame, while the other kinds finish in a lockstep timer, where the battle and the owner are
 * checked again because either may have ended during the delay. Target lookups share IsInRange,
 * and the routines reuse one remembered answer per frame.
 */
#include "battle/units/WeaponLogic.h"

#include "battle/lockstep/LsManager.h"
#include "battle/lockstep/LsObservable.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "battle/units/GameManager.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/TorpedoLogic.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"
#include "battle/units/Util.h"
#include "core/Log.h"
#include "data/model/EquipSlotClass.h"
#include "data/model/ShipTypeClass.h"

namespace zorvan {

namespace {

// Needs three things at once: a main slot, that slot's bit in slotFlag, and the ship type's bit in
// mask.
bool MainCheck(EquipSlot slot, ShipTypeFlag mask, EquipSlotFlag slotFlag, ShipType shipType) {
    if (!EquipSlotClass::IsMain(slot)) {
        return false;
    }
    auto slotBit = static_cast<int32_t>(EquipSlotClass::ToFlag(slot));
    auto typeBit = static_cast<int32_t>(ShipTypeClass::ToFlag(shipType));
    return (static_cast<int32_t>(slotFlag) & slotBit) != 0 && (static_cast<int32_t>(mask) & typeBit) != 0;
}

} // namespace

std::shared_ptr<TargetInfo> TargetInfo::UnitTarget(UnitLogic* target, FixedVector dist) {
    return std::make_shared<TargetInfo>(target, dist, false);
}

// A base target carries a null unit, so callers must tell the two kinds apart before they use
// Unit.
std::shared_ptr<TargetInfo> TargetInfo::BaseTarget(FixedVector dist) {
    return std::make_shared<TargetInfo>(nullptr, dist, true);
}

// Measures from the unit's Pos(), whereas the range checks below measure from SnapPos() by
// default.
std::shared_ptr<TargetInfo> TargetInfo::UnitTarget(UnitLogic* target, const UnitLogic& unit) {
    return UnitTarget(target, Norm(unit.Side(), target->Pos() - unit.Pos()));
}

// A negative result means that a is preferred. The x distance decides first and z only breaks
// ties, so a target at (2, 1) beats one at (3, 0).
int TargetInfo::DefaultComparer(const TargetInfo& a, const TargetInfo& b) {
    if (a.AbsDist.x != b.AbsDist.x) {
        return a.AbsDist.x < b.AbsDist.x ? -1 : 1;
    }
    if (a.AbsDist.z != b.AbsDist.z) {
        return a.AbsDist.z < b.AbsDist.z ? -1 : 1;
    }
    return 0;
}

// Leaves simulate empty, and calling an empty std::function throws, so DummyWeapon has to assign
// it before handing the weapon out.
WeaponLogic::WeaponLogic(UnitLogic* unit) : Owner(unit), SlotIndex(-1) {}

WeaponLogic::WeaponLogic(UnitLogic* unit, int slotIndex, const WeaponData& data) : Owner(unit), SlotIndex(slotIndex) {
    const UnitStatus& status = *unit->Status;
    // An index outside the list is tolerated and leaves SlotFlag at None.
    if (slotIndex >= 0 && slotIndex < static_cast<int>(status.EquipSlots.size())) {
        SlotFlag = status.EquipSlots[static_cast<size_t>(slotIndex)];
    }
    Master = data.Master();
    DamageType = Master->WeaponType;
    Range = Master->WeaponRange;
    DefaultCooldown = FixedPoint(Master->WeaponCooldown) / Define::K;
    // Power grows with the base cooldown, so slow and fast weapons with the same WeaponPowerFactor
    // deal the same over time: twice the cooldown gives twice the power per shot. DefaultCooldown
    // must be set before this.
    PowerFactor = ((FixedPoint(Master->WeaponPowerFactor) / Define::K) * DefaultCooldown / Define::WeaponBaseCooldown) *
                  Define::WeaponOnShipFactor(*Master, *unit);
    HitRate = FixedPoint(Master->WeaponHitRate) / Define::K;
    CritRate = FixedPoint(Master->WeaponCritRate) / Define::K;
    // A count of zero or less still fires one shot.
    Count = std::max(Master->WeaponCount, 1);
    Speed = FixedPoint(Master->WeaponSpeed) / Define::K;
    // A missing speed is logged and replaced by 1 so that the battle can go on; types that don't
    // need a speed keep their zero.
    if (Speed == FixedPoint::Zero && DamageTypeClass::NeedSpeed(DamageType)) {
        Speed = FixedPoint::One;
        Log::Error("Weapon[{}] WeaponSpeed not assigned.", Master->Id);
    }
    AircraftHpFactor = FixedPoint(Master->AircraftHp) / Define::K;
    // The equipment row lists two slot and ship type pairs, and a match on either one is enough.
    IsMain = MainCheck(Master->SlotType1, Master->ShipType1, SlotFlag, status.ShipType) ||
             MainCheck(Master->SlotType2, Master->ShipType2, SlotFlag, status.ShipType);
    // Only an enemy's main bullet weapon may fall back to the base, so IsMain and DamageType must
    // be known by now.
    CanAttackBase = unit->Side() == UnitSide::Enemy && IsMain && DamageTypeClass::IsBullet(DamageType);
    if (DamageTypeClass::IsBullet(DamageType)) {
        Type = IsMain ? WeaponType::MainGun : WeaponType::SubGun;
    } else if (DamageType == zorvan::DamageType::Torpedo) {
        Type = WeaponType::Torpedo;
    } else if (DamageTypeClass::IsBomber(DamageType)) {
        Type = WeaponType::Bomber;
    }
    // The lambdas capture this, so the weapon must stay at its address; the deleted copy
    // operations help to keep that true.
    switch (Type) {
    case WeaponType::MainGun:
        simulate = [this] { return FireMainGun(); };
        break;
    case WeaponType::SubGun:
        simulate = [this] { return FireSubGun(); };
        break;
    case WeaponType::Torpedo:
        simulate = [this] { return FireTorpedo(); };
        break;
    case WeaponType::Bomber:
        simulate = [this] { return FireBomber(); };
        break;
    case WeaponType::None:
        simulate = [] { return false; };
        break;
    }
    // Comes last because it reads IsMain, DamageType and DefaultCooldown.
    SetUpCooldown();
}

WeaponLogic::~WeaponLogic() = default;

std::unique_ptr<WeaponLogic> WeaponLogic::DummyWeapon(UnitLogic* unit) {
    // Plain new is needed because std::make_unique can't reach the private constructor.
    std::unique_ptr<WeaponLogic> weapon(new WeaponLogic(unit));
    // An empty row keeps Master non-null for readers of the dummy.
    weapon->Master = std::make_shared<Equipment>();
    weapon->simulate = [] { return false; };
    weapon->FinalCooldown.Set(FixedPoint::One);
    return weapon;
}

UnitSide WeaponLogic::Side() const {
    return Owner->Side();
}

// Keeps FinalCooldown in step with the two attack speed values that apply to this weapon, the
// general one and the one for its main or sub slot.
void WeaponLogic::SetUpCooldown() {
    UnitStatus& status = *Owner->Status;
    UnitStatus::Item* speed = status.AttackSpeed;
    UnitStatus::Item* slot = IsMain ? status.AttackSpeedMain : status.AttackSpeedSub;
    bool bomber = DamageTypeClass::IsBomber(DamageType);
    auto recompute = [this, speed, slot, bomber] {
        FixedPoint sum = speed->Final() + slot->Final();
        // Air supremacy has opposite signs for the two sides: with speeds adding up to 1.2 and a
        // rate of 0.1, a player's bomber gets 1.3 and an enemy's 1.1 before the clamp.
        if (bomber) {
            sum = Owner->Side() == UnitSide::Player ? sum + GameManager::AirSupremacyRate()
                                                    : sum - GameManager::AirSupremacyRate();
        }
        // The clamp bounds the divisor, so the cooldown can't grow past DefaultCooldown /
        // MinAttackSpeed. Within the bounds, a default of 6 at speed 1.5 gives 4.
        FixedPoint clamped = FixedPoint::Clamp(sum, Define::MinAttackSpeed, Define::MaxAttackSpeed);
        FinalCooldown.Set(DefaultCooldown / clamped);
    };
    speed->ObserveFinal().Subscribe([recompute](FixedPoint) { recompute(); }).AddTo(watches);
    slot->ObserveFinal().Subscribe([recompute](FixedPoint) { recompute(); }).AddTo(watches);
    last = FinalCooldown.Value();
    // A weapon that had half of its cooldown left still has half of the new one left.
    FinalCooldown.AsObservable()
        .Skip(1)
        .Subscribe([this](FixedPoint cooldown) {
            // The zero test guards the division. With 3 of 6 left and a new cooldown of 4, the
            // rest becomes 3 * 4 / 6 = 2. It is forced because the new time may be earlier than
            // the old one.
            if (last != FixedPoint::Zero) {
                SetCooldown(CurrentCooldown() * cooldown / last, true);
            }
            // Updated after the rescaling, which still needs the previous cooldown.
            last = cooldown;
        })
        .AddTo(watches);
}

// The comparison is inclusive, so the weapon is ready on the very frame its cooldown ends.
bool WeaponLogic::CanAttack() const {
    return nextAttackTime <= LsManager::FrameTime();
}

FixedPoint WeaponLogic::CurrentCooldown() const {
    // The state is an absolute time, so a weapon long since ready would give a negative rest
    // without the Max.
    return FixedPoint::Max(nextAttackTime - LsManager::FrameTime(), FixedPoint::Zero);
}

void WeaponLogic::SetCooldown(std::optional<FixedPoint> cooldown, bool force) {
    FixedPoint at = LsManager::FrameTime() + cooldown.value_or(FinalCooldown.Value());
    // At time 10 with the next attack at 14, a cooldown of 2 gives 12 and is ignored unless
    // forced.
    if (force || nextAttackTime < at) {
        nextAttackTime = at;
    }
}

// The firing routines call this as soon as they commit to a shot, so the motion's delay counts as
// part of the cooldown and a cancelled shot still costs it.
void WeaponLogic::Cooldowns(FixedPoint gcd) {
    SetCooldown();
    Owner->SetGCD(gcd, false);
}

std::shared_ptr<TargetInfo> WeaponLogic::AttackTarget() {
    FixedPoint now = LsManager::FrameTime();
    // The time is optional so that a fresh weapon can't mistake its empty memo for an answer, even
    // at time zero.
    if (cachedTargetTime && *cachedTargetTime == now) {
        return cachedTarget;
    }
    cachedTargetTime = now;
    cachedTarget = ComputeAttackTarget();
    return cachedTarget;
}

std::shared_ptr<TargetInfo> WeaponLogic::QueryAttackTarget() const {
    if (cachedTargetTime && *cachedTargetTime == LsManager::FrameTime()) {
        return cachedTarget;
    }
    return ComputeAttackTarget();
}

// The priority target wins over any better placed enemy while it is alive and in range. The base
// is considered only when no enemy unit can be hit.
std::shared_ptr<TargetInfo> WeaponLogic::ComputeAttackTarget() const {
    UnitLogic* priority = Owner->PriorityTarget.Value();
    FixedVector dist;
    if (IsAlive(priority) && IsInRange(*priority).OutDist(dist)) {
        return TargetInfo::UnitTarget(priority, dist);
    }
    std::shared_ptr<TargetInfo> result = SearchBestTarget();
    if (!result && CanAttackBase && IsLastLineInRange().OutDist(dist)) {
        result = TargetInfo::BaseTarget(dist);
    }
    return result;
}

std::shared_ptr<TargetInfo> WeaponLogic::SearchBestTarget(std::optional<FixedVector> myPos,
                                                          std::optional<ShootRangeType> rangeType,
                                                          const TargetComparer& comparer,
                                                          const std::vector<UnitLogic*>* extraTargets) const {
    TargetComparer compare = comparer ? comparer : Owner->DefaultTargetComparer();
    std::shared_ptr<TargetInfo> best;
    auto consider = [&](UnitLogic* candidate) {
        FixedVector dist;
        if (!IsInRange(*candidate, myPos, rangeType).OutDist(dist)) {
            return;
        }
        auto info = TargetInfo::UnitTarget(candidate, dist);
        // The strict comparison keeps the earlier candidate on a tie. The order of EnemyUnits
        // therefore matters, and extra targets, which come last, lose ties.
        if (!best || compare(*best, *info) > 0) {
            best = info;
        }
    };
    for (const auto& [id, candidate] : Owner->EnemyUnits()) {
        consider(candidate);
    }
    if (extraTargets) {
        for (UnitLogic* candidate : *extraTargets) {
            consider(candidate);
        }
    }
    return best;
}

void WeaponLogic::SearchTargets(std::vector<std::shared_ptr<TargetInfo>>& list, std::optional<FixedVector> myPos,
                                const TargetComparer& orderBy) const {
    // The caller's list is reused as a buffer, so its old contents are dropped even when nothing
    // is in range.
    list.clear();
    for (const auto& [id, candidate] : Owner->EnemyUnits()) {
        FixedVector dist;
        if (IsInRange(*candidate, myPos).OutDist(dist)) {
            list.push_back(TargetInfo::UnitTarget(candidate, dist));
        }
    }
    if (orderBy) {
        // A stable sort leaves equal targets in the order of EnemyUnits. With std::sort their
        // order would be unspecified and could differ between the devices that run the same
        // battle.
        std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return orderBy(*a, *b) < 0; });
    }
}

std::vector<std::shared_ptr<TargetInfo>> WeaponLogic::SearchTargets(std::optional<FixedVector> myPos,
                                                                    const TargetComparer& orderBy) const {
    std::vector<std::shared_ptr<TargetInfo>> list;
    SearchTargets(list, myPos, orderBy);
    return list;
}

InRangeInfo WeaponLogic::IsInRange(const IGridCollider& collider, std::optional<FixedVector> myPos,
                                   std::optional<ShootRangeType> rangeType) const {
    FixedVector origin = myPos.value_or(Owner->SnapPos());
    InRangeInfo info;
    // Dist is filled in even when the collider turns out to be out of range.
    info.Dist = Norm(Side(), collider.Pos() - origin);
    GridCollider range = RangeWorldCollider(myPos, rangeType);
    info.InRange = CollideWith(&range, &collider);
    return info;
}

GridCollider WeaponLogic::RangeWorldCollider(std::optional<FixedVector> myPos,
                                             std::optional<ShootRangeType> rangeType) const {
    FixedVector origin = myPos.value_or(Owner->SnapPos());
    // An explicit range type wins; otherwise bombers use the aircraft range whatever Range says.
    ShootRangeType type = rangeType.value_or(DamageTypeClass::IsBomber(DamageType) ? ShootRangeType::Aircraft : Range);
    const GridCollider& shape = ToCollider(type);
    // Only the x offset of the shape depends on the side; the z offset is the same for both.
    GridCollider world({origin.x + Norm(Side(), shape.Pos().x), origin.y, origin.z + shape.Pos().z}, shape.HitBox());
    // For torpedoes the hit box gives up a half and then gains that of the torpedo, so the range
    // test takes the torpedo's own size into account.
    if (DamageType == zorvan::DamageType::Torpedo) {
        world.ExtendHitBox(-FixedPoint::Half).ExtendHitBox(Define::TorpedoHitBox);
    }
    return world;
}

InRangeInfo WeaponLogic::IsLastLineInRange(std::optional<FixedVector> myPos) const {
    // The far column as seen from this side: 7 for the player and 0 for the enemy. The box sits on
    // the middle row, 1, with a depth of 2.
    GridCollider lastLine({Pick(Side(), FixedPoint(7), FixedPoint(0)), 0, 1}, {0, 0, 2});
    return IsInRange(lastLine, myPos);
}

std::shared_ptr<zorvan::AttackSnapshot> WeaponLogic::AttackSnapshot() {
    return std::make_shared<zorvan::AttackSnapshot>(this);
}

void WeaponLogic::Dispose() {
    // The subscriptions go first, so that no later status change can reach the disposed
    // FinalCooldown.
    watches.Dispose();
    FinalCooldown.Dispose();
}

// Needs a ship that stands still. The damage follows after AttackDelay, using a procedure built
// from the snapshot taken now.
bool WeaponLogic::FireMainGun() {
    if (Owner->IsMoving || !CanAttack()) {
        return false;
    }
    std::shared_ptr<TargetInfo> target = AttackTarget();
    if (!target) {
        return false;
    }
    Cooldowns(DamageTypeClass::GCD(DamageType));
    Owner->PlayMotion(UnitAnimMotion::Attack);
    std::shared_ptr<AttackInfo::Procedure> procedure = AttackSnapshot()->ToProcedure();
    LsObservable::Timer(Owner->Status->AttackDelay).Subscribe([this, procedure, target](int32_t) mutable {
        if (GameManager::IsFinished() || !IsAlive(Owner)) {
            return;
        }
        // The target may have died during the delay. A new one is looked up on the current frame
        // and can be the base; if there is none, the volley still goes to the old target.
        if (target->IsUnit() && !IsAlive(target->Unit)) {
            if (auto now = AttackTarget()) {
                target = now;
            }
        }
        if (target->IsUnit()) {
            procedure->SetTarget(target->Unit);
        } else {
            // A shot at the base has no unit to aim at, so it flies one column past the grid's
            // edge (8 or -1, outside 0 to 7) in the owner's row and is marked as a hit.
            procedure->SetTargetPos({Pick(Side(), FixedPoint(8), FixedPoint(-1)), 0, Owner->Pos().z});
            procedure->SetIsHit(true);
        }
        for (int i = 0; i < Count; ++i) {
            AttackInfoPtr info = procedure->CreateInfo();
            Owner->BulletSubject.OnNext(ToBulletInfo(info, true));
            // Only the first bullet passes its damage on to the base: a count of 3 shows three
            // bullets but costs the base one hit. The callback has to be registered before Apply.
            if (i == 0 && target->IsBase) {
                info->AfterDamage([](const DamageInfoPtr& damage) { GameManager::PlayerBaseTakeDamage(damage); });
            }
            info->Apply();
        }
    });
    return true;
}

// Sub guns can fire on the move, play no motion and apply their damage at once, so no second check
// of the target is needed.
bool WeaponLogic::FireSubGun() {
    if (!CanAttack()) {
        return false;
    }
    std::shared_ptr<TargetInfo> target = AttackTarget();
    if (!target || !IsAlive(target->Unit)) {
        return false;
    }
    Cooldowns(DamageTypeClass::SubGCD(DamageType));
    std::shared_ptr<AttackInfo::Procedure> procedure = AttackSnapshot()->ToProcedure();
    procedure->SetTarget(target->Unit);
    for (int i = 0; i < Count; ++i) {
        AttackInfoPtr info = procedure->CreateInfo();
        Owner->BulletSubject.OnNext(ToBulletInfo(info, true));
        info->Apply();
    }
    return true;
}

// The target only decides whether to launch. The torpedoes aren't aimed at it, so its death during
// the delay changes nothing.
bool WeaponLogic::FireTorpedo() {
    if (!CanAttack() || !AttackTarget()) {
        return false;
    }
    Cooldowns(DamageTypeClass::GCD(DamageType));
    Owner->PlayMotion(UnitAnimMotion::Throw);
    std::shared_ptr<AttackInfo::Procedure> procedure = AttackSnapshot()->ToProcedure();
    LsObservable::Timer(Owner->Status->ThrowDelay).Subscribe([this, procedure](int32_t) {
        if (GameManager::IsFinished() || !IsAlive(Owner)) {
            return;
        }
        for (FixedPoint z : Util::SplitOffset(Count, FixedPoint::Half)) {
            auto torpedo = TorpedoLogic::Create(Owner, procedure);
            // The travel distance is the numeric value of the range enum, so renumbering
            // ShootRangeType would change how far torpedoes run.
            torpedo->SetPosDelta({0, 0, z})
                .SetTravelDist(FixedPoint(static_cast<int32_t>(Range)))
                .SetSpeed(Speed)
                .DoneCreating();
        }
    });
    return true;
}

bool WeaponLogic::FireBomber() {
    if (Owner->IsMoving || !CanAttack()) {
        return false;
    }
    std::shared_ptr<TargetInfo> target = AttackTarget();
    if (!target || !IsAlive(target->Unit)) {
        return false;
    }
    Cooldowns(DamageTypeClass::GCD(DamageType));
    Owner->PlayMotion(UnitAnimMotion::Throw);
    // Taken at launch and kept by the timer, which builds the aircraft from it after ThrowDelay.
    std::shared_ptr<zorvan::AttackSnapshot> snapshot = AttackSnapshot();
    UnitLogic* aimed = target->Unit;
    LsObservable::Timer(Owner->Status->ThrowDelay).Subscribe([this, snapshot, aimed](int32_t) mutable {
        if (GameManager::IsFinished() || !IsAlive(Owner)) {
            return;
        }
        std::shared_ptr<AircraftLogic> aircraft = snapshot->ToBomber();
        aircraft->SetSpeed(Speed);
        if (!IsAlive(aimed)) {
            auto now = AttackTarget();
            aimed = now ? now->Unit : nullptr;
        }
        // With no living target left the aircraft still takes off, just without an attack
        // waypoint.
        if (IsAlive(aimed)) {
            aircraft->AddAttackWaypoint(aimed);
        }
        // Published last, so that subscribers receive the aircraft with its speed and waypoint
        // set.
        Owner->AircraftSubject.OnNext(aircraft);
    });
    return true;
}

} // namespace zorvan

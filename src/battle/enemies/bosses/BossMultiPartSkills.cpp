/*
 * Runs three boss attacks on lockstep timers: a row of delayed column strikes, a barrage on
 * shuffled columns and a stream of bombers. The two column skills take one attack snapshot per
 * release and search for targets only when a strike lands; the bomber skill takes a new snapshot
 * at each launch. Positions and attack results of the column skills go out through subjects that
 * are completed on disposal, while bombers go out through the owner's aircraft subject. Random
 * picks come from LsRand, so the number and order of draws are part of the battle's outcome.
 */
#include "battle/enemies/bosses/BossMultiPartSkills.h"

#include "battle/lockstep/LsObservable.h"
#include "battle/lockstep/LsRand.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AssetRequests.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/FixedPointField.h"
#include "battle/units/GridCollider.h"
#include "battle/units/GridMethods.h"
#include "battle/units/Sides.h"
#include "battle/units/UnitLogic.h"
#include "battle/units/UnitMethods.h"

#include <algorithm>
#include <memory>

namespace zorvan {

// Column strikes.

void BossMultiPart01::Item::Reflect(TypeBuilder<Item>& type) {
    type.Field("ForwardX", &Item::ForwardX).Field("Delay", &Item::Delay).Field("PowerFactor", &Item::PowerFactor);
}

void BossMultiPart01::Reset() {
    EnemySkill::Reset();
    Visual = "BossMultiPart01";
    DamageType = zorvan::DamageType::None;
    // With these defaults the column two ahead is struck at once, the one three ahead after 1
    // second and the one four ahead after 2.
    List = {{2, 0, 1}, {3, 1, 1}, {4, 2, 1}};
}

Observable<FixedVector> BossMultiPart01::ObservePosition(int index) {
    return index == 0 ? warnSubject->AsObservable() : posSubject->AsObservable();
}

Observable<AttackInfoPtr> BossMultiPart01::ObserveAttackInfo(int) {
    return attackSubject->AsObservable();
}

SkillEventValue BossMultiPart01::OnCast() {
    EnemySkill::OnCast();
    // The boss's cell is rounded once and returned, so that the release can strike the warned
    // columns without reading the boss's position again.
    FixedVector cell = RoundToCell(Owner->Pos());
    for (const Item& item : List) {
        warnSubject->OnNext(cell + ForwardVector(Owner->Side(), item.ForwardX));
    }
    return cell;
}

void BossMultiPart01::OnRelease(const SkillEventValue& value) {
    // The value must hold a position; with any other content the release strikes nothing.
    const auto* cell = std::get_if<FixedVector>(&value);
    if (!cell) {
        return;
    }
    std::shared_ptr<AttackProcedure> procedure = Owner->AttackSnapshot(DamageType)->ToProcedure();
    procedure->SetIsGroupAttack(true).SetDelay(0).SetIsHit(true);
    // Read once, before a strike changes it: all strikes share this procedure, and a factor
    // applied to its current power would compound. From a base of 100, factors 2 and 3 give 200
    // and 300, not 200 and 600.
    FixedPoint basePower = procedure->Power();
    UnitLogic* owner = Owner;
    for (const Item& item : List) {
        FixedVector at = *cell + ForwardVector(owner->Side(), item.ForwardX);
        FixedPoint power = basePower * item.PowerFactor;
        LsObservable::Timer(item.Delay).Subscribe([this, owner, procedure, at, power](int32_t) {
            posSubject->OnNext(at);
            GridCollider box = ToCollider(at);
            box.ExtendHitBox(1, 3);
            // Copied first: a strike that kills changes the registry it searches.
            std::vector<UnitLogic*> targets = owner->SearchEnemy(box);
            if (targets.empty()) {
                return;
            }
            procedure->SetPower(power);
            for (UnitLogic* target : targets) {
                procedure->SetTarget(target).Apply(&*attackSubject);
            }
        });
    }
}

void BossMultiPart01::OnDispose() {
    warnSubject->OnCompleted();
    posSubject->OnCompleted();
    attackSubject->OnCompleted();
    EnemySkill::OnDispose();
}

void BossMultiPart01::Reflect(TypeBuilder<BossMultiPart01>& type) {
    type.Base<EnemySkill>().Field("DamageType", &BossMultiPart01::DamageType).Field("List", &BossMultiPart01::List);
}

// Column barrage.

void BossMultiPart02::Reset() {
    EnemySkill::Reset();
    Visual = "BossMultiPart02";
    PosRange = static_cast<PositionFilter>(15);
    LaunchCount = 3;
    LaunchInterval = 1;
    ArriveDelay = 3;
    DamageType = zorvan::DamageType::Special;
    PowerFactorPerHit = 1;
}

Observable<FixedVector> BossMultiPart02::ObservePosition(int) {
    return launchSubject->AsObservable();
}

Observable<AttackInfoPtr> BossMultiPart02::ObserveAttackInfo(int) {
    return attackSubject->AsObservable();
}

void BossMultiPart02::OnInit() {
    EnemySkill::OnInit();
    range.clear();
    UnitSide opposite = Opposite(Owner->Side());
    // The columns are tested once here, so a PosRange changed later has no effect until the next
    // init.
    for (int column = 0; column <= 7; ++column) {
        if (PositionParamClass::Contains(PosRange, FixedPoint(column), opposite)) {
            range.push_back(column);
        }
    }
}

// Lays out whole copies of the range as blocks and swaps only within a block, so no column repeats
// before the others have come. With 8 columns and 10 launches, copies is 9 / 8 + 1 = 2 and the
// list has 16 entries: launches 0 to 7 use each column once, and the last two take different
// columns from the second block.
std::vector<int> BossMultiPart02::PickColumns() {
    std::vector<int> list;
    if (range.empty() || LaunchCount < 1) {
        // No column to strike: the release strikes nothing.
        return list;
    }
    int n = static_cast<int>(range.size());
    int copies = (LaunchCount - 1) / n + 1;
    for (int i = 0; i < copies; ++i) {
        list.insert(list.end(), range.begin(), range.end());
    }
    int sum = 0;
    for (int i = 0; i < LaunchCount; ++i) {
        // The variable sum is the start of the current block. With n = 8, reaching i = 8 moves it
        // from 0 to 8, and the draw then covers indexes 8 to 15.
        if (i >= sum + n) {
            sum += n;
        }
        std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(LsRand::Range(sum, sum + n))]);
    }
    list.resize(static_cast<size_t>(LaunchCount));
    return list;
}

void BossMultiPart02::OnRelease(const SkillEventValue&) {
    // Shared, because the launch callbacks read the list after this method has returned.
    auto columns = std::make_shared<std::vector<int>>(PickColumns());
    if (columns->empty()) {
        return;
    }
    std::shared_ptr<zorvan::AttackSnapshot> snapshot = Owner->AttackSnapshot(DamageType);
    snapshot->SetPowerMultiplier(PowerFactorPerHit);
    std::shared_ptr<AttackProcedure> procedure = snapshot->ToProcedure();
    procedure->SetDelay(0).SetIsHit(true).SetIsGroupAttack(true);
    UnitLogic* owner = Owner;
    // The first launch comes inside the subscription: the count ends the stream, not its handle.
    LsObservable::Timer(0, LaunchInterval)
        .Take(static_cast<int>(columns->size()))
        .Subscribe([this, owner, columns, procedure](int32_t k) {
            // Tested at each launch, so a sunk owner launches no more; the arrival timer below has
            // no such test.
            if (!IsAlive(owner)) {
                return;
            }
            GridCollider box = ToCollider(FixedVector((*columns)[static_cast<size_t>(k)], 0, 1));
            box.ExtendHitBox(FixedPoint::Half, 3);
            launchSubject->OnNext(box.Pos());
            // The box is captured by value, so each launch keeps its own area while others follow.
            // With the defaults, launches at 0, 1 and 2 seconds land at 3, 4 and 5.
            LsObservable::Timer(ArriveDelay).Subscribe([this, owner, procedure, box](int32_t) {
                // Copied first: a strike that kills changes the registry it searches.
                std::vector<UnitLogic*> targets = owner->SearchEnemy(box);
                for (UnitLogic* target : targets) {
                    procedure->SetTarget(target).Apply(&*attackSubject);
                }
            });
        });
}

void BossMultiPart02::OnDispose() {
    launchSubject->OnCompleted();
    attackSubject->OnCompleted();
    EnemySkill::OnDispose();
}

void BossMultiPart02::Reflect(TypeBuilder<BossMultiPart02>& type) {
    type.Base<EnemySkill>()
        .Field("PosRange", &BossMultiPart02::PosRange)
        .Field("LaunchCount", &BossMultiPart02::LaunchCount)
        .Field("LaunchInterval", &BossMultiPart02::LaunchInterval)
        .Field("ArriveDelay", &BossMultiPart02::ArriveDelay)
        .Field("DamageType", &BossMultiPart02::DamageType)
        .Field("PowerFactorPerHit", &BossMultiPart02::PowerFactorPerHit);
}

// Bomber stream.

void BossMultiPart04::BomberInfo::Reflect(TypeBuilder<BomberInfo>& type) {
    // The member m_Weight goes under the name Weight, which in the class itself belongs to the
    // method.
    type.Field("Weight", &BomberInfo::m_Weight)
        .Field("Torpedo", &BomberInfo::Torpedo)
        .Field("HpFactor", &BomberInfo::HpFactor)
        .Field("PowerFactor", &BomberInfo::PowerFactor)
        .Field("Speed", &BomberInfo::Speed)
        .Field("Skin", &BomberInfo::Skin)
        .Field("Rules", &BomberInfo::Rules);
}

// Reset sets the same two corners, so a change to the defaults belongs in both places.
BossMultiPart04::BossMultiPart04()
    : OffsetMin(2, AircraftLogic::CruisingAltitude, -FixedPoint(3) / 2),
      OffsetMax(3, AircraftLogic::CruisingAltitude, FixedPoint(3) / 2) {}

void BossMultiPart04::Reset() {
    EnemySkill::Reset();
    Visual = "BossMultiPart04";
    LaunchCount = 20;
    LaunchInterval = FixedPoint::Half;
    GroupCount = 3;
    OffsetMin = FixedVector(2, AircraftLogic::CruisingAltitude, -FixedPoint(3) / 2);
    OffsetMax = FixedVector(3, AircraftLogic::CruisingAltitude, FixedPoint(3) / 2);
    Bombers.clear();
}

void BossMultiPart04::OnPreload(AssetRequests& queue) {
    EnemySkill::OnPreload(queue);
    for (const BomberInfo& bomber : Bombers) {
        if (auto skin = BattleMaster::Current().GetAircraftSkin(bomber.Skin)) {
            queue.LoadAircraftSkeleton(skin->Skeleton);
        }
    }
}

void BossMultiPart04::OnRelease(const SkillEventValue&) {
    // A negative count launches nothing. With the defaults the 20 launches run from 0 to 9.5
    // seconds.
    LsObservable::Timer(0, LaunchInterval).Take(std::max(LaunchCount, 0)).Subscribe([this](int32_t) { Launch(); });
}

// Draws the bomber's kind, then its place, then its target. An early return skips the draws after
// it and so shifts what later users of LsRand get.
void BossMultiPart04::Launch() {
    if (!IsAlive(Owner)) {
        return;
    }
    std::vector<const IWeighted*> items;
    for (const BomberInfo& bomber : Bombers) {
        items.push_back(&bomber);
    }
    // The cast back is valid because the list holds nothing but BomberInfo pointers. They point
    // into Bombers, which must not change while they are in use.
    const auto* kind = static_cast<const BomberInfo*>(LsRand::Roll(items));
    if (!kind) {
        return;
    }
    std::shared_ptr<zorvan::AttackSnapshot> snapshot = Owner->AttackSnapshot(
        kind->Torpedo ? zorvan::DamageType::TorpedoBomber : zorvan::DamageType::DiveBomber, GroupCount);
    snapshot->AircraftHp = snapshot->AircraftHp * kind->HpFactor;
    snapshot->SetPowerMultiplier(kind->PowerFactor);
    snapshot->HitRate = snapshot->HitRate + FixedPoint::One;
    // Three statements fix the order of the draws; as arguments of one constructor call, C++ would
    // leave that order open.
    FixedPoint x = LsRand::Range(OffsetMin.x, OffsetMax.x);
    FixedPoint y = LsRand::Range(OffsetMin.y, OffsetMax.y);
    FixedPoint z = LsRand::Range(OffsetMin.z, OffsetMax.z);
    std::shared_ptr<AircraftLogic> aircraft = snapshot->ToBomber(true);
    if (!aircraft) {
        return;
    }
    aircraft->SetPos(Owner->Pos() + FixedVector(x, y, z), true)
        .SetSkin(kind->Skin)
        .SetSpeed(kind->Speed)
        .SetAcceleration(kind->Speed * FixedPoint(2));
    std::vector<UnitLogic*> enemies;
    for (const auto& [id, enemy] : Owner->EnemyUnits()) {
        enemies.push_back(enemy);
    }
    UnitLogic* target = TargetSelectRuleExt::Roll(kind->Rules, enemies);
    // Without a living target the bomber still flies, only with no attack waypoint.
    if (IsAlive(target)) {
        aircraft->AddAttackWaypoint(target);
    }
    Owner->AircraftSubject.OnNext(aircraft);
}

void BossMultiPart04::Reflect(TypeBuilder<BossMultiPart04>& type) {
    type.Base<EnemySkill>()
        .Field("LaunchCount", &BossMultiPart04::LaunchCount)
        .Field("LaunchInterval", &BossMultiPart04::LaunchInterval)
        .Field("GroupCount", &BossMultiPart04::GroupCount)
        .Field("OffsetMin", &BossMultiPart04::OffsetMin)
        .Field("OffsetMax", &BossMultiPart04::OffsetMax)
        .Field("Bombers", &BossMultiPart04::Bombers);
}

} // namespace zorvan

/*
 * Builds a unit's attributes from either a player ship or an enemy row. Each constructor fills in
 * the identity, skill ids and slots, then hands a UnitData to Common, which sets hit points,
 * registers the modifiable attributes, assigns skill levels and looks up the action delays. Common
 * reads ShipId and both skill lists, so it has to run last. SetAnimData may later replace the
 * delays.
 */
#include "battle/units/UnitStatus.h"

#include "battle/units/BattleInput.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/DamageType.h"
#include "battle/units/Define.h"
#include "data/model/ExtensionMethods.h"
#include "data/model/UnitAttrClass.h"

#include <algorithm>

namespace zorvan {

namespace {

// The static's initialiser runs once per process, however many units are built. Both constructors
// call this before registering attributes, so the percentage keys are known by then.
void SetUpKeys() {
    static const bool done = [] {
        Modifier<UnitAttr>::SetPercentage(&UnitAttrClass::IsPercentage());
        return true;
    }();
    (void)done;
}

} // namespace

const std::vector<EquipSlotFlag>& UnitStatus::EnemyEquipSlots() {
    static const std::vector<EquipSlotFlag> slots(5, EquipSlotFlag::All);
    return slots;
}

UnitStatus::UnitStatus(std::shared_ptr<const UnitData> data, std::shared_ptr<const Ship> row, int suppressLevel) {
    SetUpKeys();
    ShipMaster = row;
    Fleet = row->Fleet;
    ShipId = row->Id;
    Level = std::max(data->Level, 1);
    // Only a level below the stage's counts, and at most ten of them. Level 57 against 60 gives -3
    // and so -0.06; 45 against 60 is cut from -15 to -10 and gives -0.2; 70 against 60 gives 0.
    int below = std::clamp(Level - suppressLevel, -10, 0);
    GlobalCorrection = FixedPoint(below) * FixedPoint(2) / FixedPoint(100);
    ShipType = row->ShipType;
    ArmorType = row->ArmorType;
    ShipSize = row->ShipSize;
    AntiAirRange = row->AAType;
    AntiAirHitRate = FixedPoint(row->AAHitRate) / Define::K;
    ActiveSkills = ExtensionMethods::GetActiveSkills(*row);
    PassiveSkills = ExtensionMethods::GetPassiveSkills(*row);
    EquipSlots = ExtensionMethods::GetEquipSlots(*row);
    Common(std::move(data));
}

UnitStatus::UnitStatus(std::shared_ptr<const Enemy> row, FixedPoint hpFactor, FixedPoint powerFactor) {
    SetUpKeys();
    EnemyMaster = row;
    HpFactor = hpFactor;
    PowerFactor = powerFactor;
    EnemyType = row->EnemyType;
    ShipId = row->ShipId;
    ShipType = row->ShipType;
    ArmorType = row->ArmorType;
    ShipSize = row->ShipSize;
    // A row with 0 or less in a direction still yields a body of size 1 there.
    BodySize = {std::max(row->BodySizeX, 1), std::max(row->BodySizeZ, 1)};
    AntiAirRange = row->AntiAirRange;
    AntiAirHitRate = FixedPoint(row->AAHitRate) / Define::K;
    ActiveSkills = ExtensionMethods::GetActiveSkills(*row);
    PassiveSkills = ExtensionMethods::GetPassiveSkills(*row);
    EquipSlots = EnemyEquipSlots();
    // The factors go into the conversion, and Common doesn't apply them again; HpFactor and
    // PowerFactor above are just kept for readers. Level stays 0 for an enemy.
    Common(BattleInput::ToUnitData(row, hpFactor, powerFactor, nullptr));
}

void UnitStatus::Common(std::shared_ptr<const UnitData> input) {
    data = std::move(input);
    MaxHp.Set(data->MaxHp);
    // Carried-over hit points are fitted to the maximum: 120 of 100 becomes 100, and a negative
    // value becomes 0.
    Hp.Set(FixedPoint::Clamp(data->Hp, FixedPoint::Zero, data->MaxHp));
    // These pointers refer to items registered with the modifier base, so reading them through
    // Final() takes in modifiers added later.
    MoveSpeed = &Register(UnitAttr::MoveSpeed, data->MoveSpeed);
    GunPower = &Register(UnitAttr::GunPower, data->GunPower);
    TorpedoPower = &Register(UnitAttr::TorpedoPower, data->TorpedoPower);
    AntiAir = &Register(UnitAttr::AntiAir, data->AntiAir);
    // The input holds a bonus on top of 1, so 0.2 registers as 1.2. The Main and Sub speeds below
    // are registered as they come.
    AttackSpeed = &Register(UnitAttr::AttackSpeed, FixedPoint::One + data->AttackSpeed);
    AttackSpeedMain = &Register(UnitAttr::AttackSpeedMain, data->AttackSpeedMain);
    AttackSpeedSub = &Register(UnitAttr::AttackSpeedSub, data->AttackSpeedSub);
    HitRate = &Register(UnitAttr::HitRate, data->HitRate);
    HitRateMain = &Register(UnitAttr::HitRateMain, data->HitRateMain);
    HitRateSub = &Register(UnitAttr::HitRateSub, data->HitRateSub);
    DodgeRate = &Register(UnitAttr::DodgeRate, data->DodgeRate);
    CritRate = &Register(UnitAttr::CritRate, data->CritRate);
    CritRateMain = &Register(UnitAttr::CritRateMain, data->CritRateMain);
    CritRateSub = &Register(UnitAttr::CritRateSub, data->CritRateSub);
    CritMultiplier = &Register(UnitAttr::CritMultiplier, FixedPoint::Zero);
    CritResistRate = &Register(UnitAttr::CritResistRate, data->CritResistRate);
    BurningRate = &Register(UnitAttr::BurningRate, data->BurningRate);
    FloodingRate = &Register(UnitAttr::FloodingRate, data->FloodingRate);
    BurningResistRate = &Register(UnitAttr::BurningResistRate, data->BurningResistRate);
    FloodingResistRate = &Register(UnitAttr::FloodingResistRate, data->FloodingResistRate);
    // Both damage-taken rates start at 1, which leaves damage unscaled.
    TakeDamageRate = &Register(UnitAttr::TakeDamageRate, FixedPoint::One);
    TakeDirectDamageRate = &Register(UnitAttr::TakeDirectDamageRate, FixedPoint::One);

    size_t k = 0;
    // The counter runs on across both loops, so SkillLevels must list the active skills first and
    // then the passive ones, in the order of the id lists. With two active skills, one passive and
    // levels {3, 5}, the passive one gets 0.
    auto level = [&](int id) {
        int value = k < data->SkillLevels.size() ? data->SkillLevels[k] : 0;
        ++k;
        SkillLevel[id] = value;
    };
    for (int id : ActiveSkills) {
        level(id);
    }
    for (int id : PassiveSkills) {
        level(id);
    }

    auto extra = BattleMaster::Current().GetShipExtra(ShipId);
    if (!extra) {
        return;
    }
    AttackDelay = FixedPoint(extra->AttackDelay) / Define::K;
    ThrowDelay = FixedPoint(extra->ThrowDelay) / Define::K;
}

FixedPoint UnitStatus::HpRatio() const {
    // A maximum of 0 would otherwise be a division by zero.
    if (MaxHp.Value() == FixedPoint::Zero) {
        return FixedPoint::Zero;
    }
    return Hp.Value() / MaxHp.Value();
}

// The ratio is applied as given, without a clamp: 0.5 of 200 sets 100.
void UnitStatus::SetHpRatio(FixedPoint ratio) {
    Hp.Set(MaxHp.Value() * ratio);
}

UnitStatus::Item& UnitStatus::GetPower(DamageType damageType) const {
    bool torpedo = damageType == DamageType::Torpedo || damageType == DamageType::TorpedoBomber;
    return torpedo ? *TorpedoPower : *GunPower;
}

void UnitStatus::SetAnimData(std::shared_ptr<const zorvan::AnimData> animData) {
    // Null is replaced by the empty data, so AnimData can be dereferenced here and by readers. A
    // motion without an event time leaves the delay from Common in place.
    AnimData = animData ? std::move(animData) : AnimData::Empty();
    if (auto time = AnimData->EventTime(UnitAnimMotion::Attack)) {
        AttackDelay = *time;
    }
    if (auto time = AnimData->EventTime(UnitAnimMotion::Throw)) {
        ThrowDelay = *time;
    }
}

void UnitStatus::Dispose() {
    MaxHp.Dispose();
    Hp.Dispose();
    // The override hides the base version, so the attribute items are released by this explicit
    // call.
    Modifier<UnitAttr>::Dispose();
}

} // namespace zorvan

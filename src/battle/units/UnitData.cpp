/*
 * Holds the battle input of a ship and its weapons, and exposes it by attribute, as text and
 * through reflection. A weapon stores only its equipment id and level and fetches the matching
 * master row on demand. A ship's setters return the record itself, so calls can be chained, and
 * FromMaster relies on ShipId and Level being set beforehand.
 */
#include "battle/units/UnitData.h"

#include "battle/units/BattleInput.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/FixedPointField.h"
#include "data/model/ZorvanUtility.h"

#include <fmt/format.h>

namespace zorvan {

// The remembered id is optional so that "never looked up" differs from id 0. A null result is
// remembered too, so a missing row is not searched for again until EquipId changes. As this const
// method writes the cache, concurrent calls on one weapon need a lock.
std::shared_ptr<const Equipment> WeaponData::Master() const {
    if (m_MasterId && *m_MasterId == EquipId) {
        return m_Master;
    }
    m_MasterId = EquipId;
    m_Master = BattleMaster::Current().GetEquipment(EquipId);
    return m_Master;
}

std::optional<std::string> WeaponData::Info() const {
    auto row = Master();
    if (!row) {
        return std::nullopt;
    }
    return fmt::format("[{}] {}", ZorvanUtility::GetString(row->Type), row->Name);
}

void WeaponData::Reflect(TypeBuilder<WeaponData>& type) {
    // The cached row and its id are left out, as they can be rebuilt from EquipId.
    type.Field("EquipId", &WeaponData::EquipId).Field("Level", &WeaponData::Level);
}

UnitData& UnitData::SetPos(int x, int z) {
    PosX = x;
    PosZ = z;
    return *this;
}

UnitData& UnitData::SetWeapons(std::vector<std::shared_ptr<WeaponData>> weapons) {
    Weapons = std::move(weapons);
    return *this;
}

// Removes the slots themselves, not just their contents, so the next AddWeapon fills slot 0.
UnitData& UnitData::ClearWeapon() {
    Weapons.clear();
    return *this;
}

// Appends a new slot and does not fill an empty one: with a weapon in slot 0 and null in slot 1,
// the new weapon lands in slot 2.
UnitData& UnitData::AddWeapon(int equipId, int level) {
    auto weapon = std::make_shared<WeaponData>();
    weapon->EquipId = equipId;
    weapon->Level = level;
    Weapons.push_back(std::move(weapon));
    return *this;
}

// Returns the one stored field without combining related ones: HitRate does not include
// HitRateMain or HitRateSub. A zero may be a real value or an attribute without a field, and the
// caller can't tell which.
FixedPoint UnitData::GetAttr(UnitAttr attr) const {
    switch (attr) {
    case UnitAttr::MaxHp:
        return MaxHp;
    case UnitAttr::Hp:
        return Hp;
    case UnitAttr::MoveSpeed:
        return MoveSpeed;
    case UnitAttr::GunPower:
        return GunPower;
    case UnitAttr::TorpedoPower:
        return TorpedoPower;
    case UnitAttr::AntiAir:
        return AntiAir;
    case UnitAttr::AttackSpeed:
        return AttackSpeed;
    case UnitAttr::AttackSpeedMain:
        return AttackSpeedMain;
    case UnitAttr::AttackSpeedSub:
        return AttackSpeedSub;
    case UnitAttr::HitRate:
        return HitRate;
    case UnitAttr::HitRateMain:
        return HitRateMain;
    case UnitAttr::HitRateSub:
        return HitRateSub;
    case UnitAttr::DodgeRate:
        return DodgeRate;
    case UnitAttr::CritRate:
        return CritRate;
    case UnitAttr::CritRateMain:
        return CritRateMain;
    case UnitAttr::CritRateSub:
        return CritRateSub;
    case UnitAttr::CritResistRate:
        return CritResistRate;
    case UnitAttr::BurningResistRate:
        return BurningResistRate;
    case UnitAttr::FloodingResistRate:
        return FloodingResistRate;
    case UnitAttr::BurningRate:
        return BurningRate;
    case UnitAttr::FloodingRate:
        return FloodingRate;
    default:
        return FixedPoint::Zero;
    }
}

UnitData& UnitData::FromMaster() {
    // Without a row the record keeps its old values and no error is reported, so a caller that
    // needs fresh data has to check the ship id itself.
    if (auto row = BattleMaster::Current().GetShip(ShipId)) {
        BattleInput::Fill(row, Level, *this, true);
    }
    return *this;
}

std::string UnitData::Info() const {
    return fmt::format("#{} {} {}/{}", ShipId, ShipName, Hp, MaxHp);
}

// A new field has to be added here by hand to be reflected. ShipMaster, EnemyMaster and LastShipId
// are not listed; for player units, CreatePlayerUnit sets ShipMaster again from ShipId.
void UnitData::Reflect(TypeBuilder<UnitData>& type) {
    type.Field("ShipId", &UnitData::ShipId)
        .Field("IsHost", &UnitData::IsHost)
        .Field("Level", &UnitData::Level)
        .Field("PosX", &UnitData::PosX)
        .Field("PosZ", &UnitData::PosZ)
        .Field("Hp", &UnitData::Hp)
        .Field("MaxHp", &UnitData::MaxHp)
        .Field("MoveSpeed", &UnitData::MoveSpeed)
        .Field("GunPower", &UnitData::GunPower)
        .Field("TorpedoPower", &UnitData::TorpedoPower)
        .Field("AntiAir", &UnitData::AntiAir)
        .Field("AttackSpeed", &UnitData::AttackSpeed)
        .Field("AttackSpeedMain", &UnitData::AttackSpeedMain)
        .Field("AttackSpeedSub", &UnitData::AttackSpeedSub)
        .Field("HitRate", &UnitData::HitRate)
        .Field("HitRateMain", &UnitData::HitRateMain)
        .Field("HitRateSub", &UnitData::HitRateSub)
        .Field("DodgeRate", &UnitData::DodgeRate)
        .Field("CritRate", &UnitData::CritRate)
        .Field("CritRateMain", &UnitData::CritRateMain)
        .Field("CritRateSub", &UnitData::CritRateSub)
        .Field("CritResistRate", &UnitData::CritResistRate)
        .Field("BurningRate", &UnitData::BurningRate)
        .Field("FloodingRate", &UnitData::FloodingRate)
        .Field("BurningResistRate", &UnitData::BurningResistRate)
        .Field("FloodingResistRate", &UnitData::FloodingResistRate)
        .Field("Weapons", &UnitData::Weapons)
        .Field("SkillLevels", &UnitData::SkillLevels)
        .Field("HpFactor", &UnitData::HpFactor)
        .Field("PowerFactor", &UnitData::PowerFactor)
        .Field("ShipName", &UnitData::ShipName);
}

} // namespace zorvan

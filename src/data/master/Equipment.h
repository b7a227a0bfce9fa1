/*
 * Declares the record that holds one row of the equipment table as plain values, with the id
 * inherited from its base. `TableName` says which table the rows come from, and `Columns()` links
 * that table's columns to the fields. `MasterDataManager` keeps one cache of these rows.
 */
#pragma once

#include "data/BattleEnums.h"
#include "data/EquipSlot.h"
#include "data/ShipType.h"
#include "data/UnitAttr.h"
#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"
#include "framework/GameDefine.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One equipment (table `Equipment`; `Id` is the equipment id). Weapon rates, speeds and the aircraft's
/// hit points are thousandths.
struct Equipment : BaseData {
    std::string Name;
    // Value-initialised like the other enum fields, so a fresh record holds zero here even if the
    // enum names no such value.
    GameDefine::eEquipType Type{};
    std::string Desc;
    int32_t ImageId = 0;
    int32_t Rarity = 0;
    int32_t Weight = 0;
    UnitAttr GrowthType1{};
    int32_t Type1Min = 0;
    int32_t Type1Max = 0;
    UnitAttr GrowthType2{};
    int32_t Type2Min = 0;
    int32_t Type2Max = 0;
    UnitAttr AddStatus1{};
    int32_t AddStatusValue1 = 0;
    UnitAttr AddStatus2{};
    int32_t AddStatusValue2 = 0;
    DamageType WeaponType{};
    ShootRangeType WeaponRange{};
    int32_t WeaponPowerFactor = 0;
    int32_t WeaponCooldown = 0;
    int32_t WeaponHitRate = 0;
    int32_t WeaponCritRate = 0;
    int32_t WeaponCount = 0;
    int32_t WeaponSpeed = 0;
    int32_t WeaponSkill = 0;
    int32_t AircraftHp = 0;
    int32_t AircraftSkin = 0;
    EquipSlot SlotType1{};
    ShipTypeFlag ShipType1{};
    EquipSlot SlotType2{};
    ShipTypeFlag ShipType2{};

    // Also goes into the manager's list of required tables, so `CheckTables` rejects a database
    // that lacks this name.
    static constexpr std::string_view TableName = "Equipment";
    static const RecordColumns<Equipment>& Columns();
};

} // namespace zorvan

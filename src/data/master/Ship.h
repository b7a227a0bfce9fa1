#pragma once

#include "data/BattleEnums.h"
#include "data/EquipSlot.h"
#include "data/ShipType.h"
#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One ship character (table `Ship`; `Id` is the ship id).
struct Ship : BaseData {
    /// Hit points that travel as a share of the maximum are millionths of it.
    static constexpr int32_t HP_SCALE = 1000000;

    std::string ShipName;
    int32_t Rarity = 0;
    zorvan::ShipType ShipType{};
    std::string ShipClass;
    zorvan::Nation Nationality{};
    zorvan::FleetType Fleet{};
    zorvan::ArmorType ArmorType{};
    zorvan::ShipSize ShipSize{};
    zorvan::AntiAirRange AAType{};
    int32_t AAHitRate = 0;
    int32_t MaxLevel = 0;
    int32_t InitialHp = 0;
    int32_t MaxHp = 0;
    int32_t InitialGunPower = 0;
    int32_t MaxGunPower = 0;
    int32_t InitialTorpedoPower = 0;
    int32_t MaxTorpedoPower = 0;
    int32_t InitialAAPower = 0;
    int32_t MaxAAPower = 0;
    int32_t GrowthLine = 0;
    int32_t CriticalResistance = 0;
    int32_t DodgeRate = 0;
    int32_t MoveSpeed = 0;
    std::string SpeedKt;
    int32_t Cost = 0;
    int32_t ActiveSkill = 0;
    int32_t ActiveSkillCost = 0;
    int32_t PassiveSkill1 = 0;
    int32_t PassiveSkill1Cost = 0;
    int32_t PassiveSkill2 = 0;
    int32_t PassiveSkill2Cost = 0;
    int32_t TemplateId = 0;
    std::string AttrPosition;
    EquipSlotFlag EquipmentSlot1{};
    EquipSlotFlag EquipmentSlot2{};
    EquipSlotFlag EquipmentSlot3{};
    EquipSlotFlag EquipmentSlot4{};
    EquipSlotFlag EquipmentSlot5{};
    int32_t AirSupremacy = 0;
    int32_t Scouting = 0;
    int32_t WeightLimit = 0;
    int32_t DefaultEq1 = 0;
    int32_t DefaultEq2 = 0;
    int32_t DefaultEq3 = 0;
    int32_t DefaultEq4 = 0;
    int32_t DefaultEq5 = 0;
    std::string Desc;

    static constexpr std::string_view TableName = "Ship";
    static const RecordColumns<Ship>& Columns();
};

} // namespace zorvan

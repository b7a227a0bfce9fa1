#include "data/master/Ship.h"

namespace zorvan {

const RecordColumns<Ship>& Ship::Columns() {
    static const RecordColumns<Ship> columns{
        {"Id", &Ship::Id},
        {"ShipName", &Ship::ShipName},
        {"Rarity", &Ship::Rarity},
        {"ShipType", &Ship::ShipType},
        {"ShipClass", &Ship::ShipClass},
        {"Nationality", &Ship::Nationality},
        {"Fleet", &Ship::Fleet},
        {"ArmorType", &Ship::ArmorType},
        {"ShipSize", &Ship::ShipSize},
        {"AAType", &Ship::AAType},
        {"AAHitRate", &Ship::AAHitRate},
        {"MaxLevel", &Ship::MaxLevel},
        {"InitialHp", &Ship::InitialHp},
        {"MaxHp", &Ship::MaxHp},
        {"InitialGunPower", &Ship::InitialGunPower},
        {"MaxGunPower", &Ship::MaxGunPower},
        {"InitialTorpedoPower", &Ship::InitialTorpedoPower},
        {"MaxTorpedoPower", &Ship::MaxTorpedoPower},
        {"InitialAAPower", &Ship::InitialAAPower},
        {"MaxAAPower", &Ship::MaxAAPower},
        {"GrowthLine", &Ship::GrowthLine},
        {"CriticalResistance", &Ship::CriticalResistance},
        {"DodgeRate", &Ship::DodgeRate},
        {"MoveSpeed", &Ship::MoveSpeed},
        {"SpeedKt", &Ship::SpeedKt},
        {"Cost", &Ship::Cost},
        {"ActiveSkill", &Ship::ActiveSkill},
        {"ActiveSkillCost", &Ship::ActiveSkillCost},
        {"PassiveSkill1", &Ship::PassiveSkill1},
        {"PassiveSkill1Cost", &Ship::PassiveSkill1Cost},
        {"PassiveSkill2", &Ship::PassiveSkill2},
        {"PassiveSkill2Cost", &Ship::PassiveSkill2Cost},
        {"TemplateId", &Ship::TemplateId},
        {"AttrPosition", &Ship::AttrPosition},
        {"EquipmentSlot1", &Ship::EquipmentSlot1},
        {"EquipmentSlot2", &Ship::EquipmentSlot2},
        {"EquipmentSlot3", &Ship::EquipmentSlot3},
        {"EquipmentSlot4", &Ship::EquipmentSlot4},
        {"EquipmentSlot5", &Ship::EquipmentSlot5},
        {"AirSupremacy", &Ship::AirSupremacy},
        {"Scouting", &Ship::Scouting},
        {"WeightLimit", &Ship::WeightLimit},
        {"DefaultEq1", &Ship::DefaultEq1},
        {"DefaultEq2", &Ship::DefaultEq2},
        {"DefaultEq3", &Ship::DefaultEq3},
        {"DefaultEq4", &Ship::DefaultEq4},
        {"DefaultEq5", &Ship::DefaultEq5},
        {"Desc", &Ship::Desc},
    };
    return columns;
}

} // namespace zorvan

/*
 * Binds the columns of an equipment row to the record's fields, from its name and growth values to
 * its weapon, aircraft and slot data.
 */
#include "data/master/Equipment.h"

namespace zorvan {

const RecordColumns<Equipment>& Equipment::Columns() {
    // Each entry pairs the column's name with a pointer to the member that holds it. The compiler
    // checks that the member exists but not that the string matches it, so a misspelt column name
    // still builds. When a column is renamed, its string has to change here as well.
    static const RecordColumns<Equipment> columns{
        {"Id", &Equipment::Id},
        {"Name", &Equipment::Name},
        {"Type", &Equipment::Type},
        {"Desc", &Equipment::Desc},
        {"ImageId", &Equipment::ImageId},
        {"Rarity", &Equipment::Rarity},
        {"Weight", &Equipment::Weight},
        {"GrowthType1", &Equipment::GrowthType1},
        {"Type1Min", &Equipment::Type1Min},
        {"Type1Max", &Equipment::Type1Max},
        {"GrowthType2", &Equipment::GrowthType2},
        {"Type2Min", &Equipment::Type2Min},
        {"Type2Max", &Equipment::Type2Max},
        {"AddStatus1", &Equipment::AddStatus1},
        {"AddStatusValue1", &Equipment::AddStatusValue1},
        {"AddStatus2", &Equipment::AddStatus2},
        {"AddStatusValue2", &Equipment::AddStatusValue2},
        {"WeaponType", &Equipment::WeaponType},
        {"WeaponRange", &Equipment::WeaponRange},
        {"WeaponPowerFactor", &Equipment::WeaponPowerFactor},
        {"WeaponCooldown", &Equipment::WeaponCooldown},
        {"WeaponHitRate", &Equipment::WeaponHitRate},
        {"WeaponCritRate", &Equipment::WeaponCritRate},
        {"WeaponCount", &Equipment::WeaponCount},
        {"WeaponSpeed", &Equipment::WeaponSpeed},
        {"WeaponSkill", &Equipment::WeaponSkill},
        {"AircraftHp", &Equipment::AircraftHp},
        {"AircraftSkin", &Equipment::AircraftSkin},
        {"SlotType1", &Equipment::SlotType1},
        {"ShipType1", &Equipment::ShipType1},
        {"SlotType2", &Equipment::SlotType2},
        {"ShipType2", &Equipment::ShipType2},
    };
    // The list is a static, so the reference stays valid after the call.
    return columns;
}

} // namespace zorvan

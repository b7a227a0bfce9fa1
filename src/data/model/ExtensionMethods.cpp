/*
 * Computes stats from ship master rows and gathers the numbered columns of ship and enemy rows
 * into vectors. The four grown stats hand their column pair to GrowthInterpolation, which reads
 * the growth table; GetAttr chooses between them and the fixed columns. LookUp turns weapon ids
 * into equipment rows. Nothing is cached, so results follow the master tables at the time of the
 * call.
 */
#include "data/model/ExtensionMethods.h"

#include "core/StatGrowth.h"
#include "data/master/MasterDataManager.h"

#include <algorithm>

namespace zorvan {

namespace {

// With excludeNull false the result has one entry per id, so positions still match the columns. If
// 0 has no row, ids 7, 0, 9 give three entries with a null in the middle; with excludeNull true
// they give two, and the position no longer tells the column.
std::vector<std::shared_ptr<const Equipment>> LookUp(const std::vector<int>& ids, bool excludeNull) {
    std::vector<std::shared_ptr<const Equipment>> rows;
    auto& table = MasterDataManager::instance().masterEquipmentData;
    for (int id : ids) {
        auto row = table.Get(id);
        if (row || !excludeNull) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

} // namespace

int ExtensionMethods::GrowthInterpolation(const Ship& data, int min, int max, int level) {
    level = level < 1 ? 1 : (level > data.MaxLevel ? data.MaxLevel : level);
    int64_t id = int64_t{data.GrowthLine} * 10000 + level;
    if (id < INT32_MIN || id > INT32_MAX) {
        return min;
    }
    auto growth = MasterDataManager::instance().masterGrowthData.Get(static_cast<int>(id));
    if (!growth) {
        return min;
    }
    // With min 100, max 300 and a Value of 500,000, the stat is 100 + floor(200 x 0.5) = 200.
    return StatGrowth::Between(min, max, growth->Value);
}

int ExtensionMethods::Hp(const Ship& data, int level) {
    return GrowthInterpolation(data, data.InitialHp, data.MaxHp, level);
}

int ExtensionMethods::GunPower(const Ship& data, int level) {
    return GrowthInterpolation(data, data.InitialGunPower, data.MaxGunPower, level);
}

int ExtensionMethods::TorpedoPower(const Ship& data, int level) {
    return GrowthInterpolation(data, data.InitialTorpedoPower, data.MaxTorpedoPower, level);
}

int ExtensionMethods::AAPower(const Ship& data, int level) {
    return GrowthInterpolation(data, data.InitialAAPower, data.MaxAAPower, level);
}

// MaxHp and Hp give the same number, since a master row knows no current damage. The speed, air,
// scouting, dodge and critical columns ignore the level.
int ExtensionMethods::GetAttr(const Ship& data, UnitAttr attr, int level) {
    switch (attr) {
    case UnitAttr::MaxHp:
    case UnitAttr::Hp:
        return Hp(data, level);
    case UnitAttr::MoveSpeed:
        return data.MoveSpeed;
    case UnitAttr::GunPower:
        return GunPower(data, level);
    case UnitAttr::TorpedoPower:
        return TorpedoPower(data, level);
    case UnitAttr::AntiAir:
        return AAPower(data, level);
    case UnitAttr::AirSupremacy:
        return data.AirSupremacy;
    case UnitAttr::Scouting:
        return data.Scouting;
    case UnitAttr::DodgeRate:
        return data.DodgeRate;
    case UnitAttr::CritResistRate:
        return data.CriticalResistance;
    default:
        return 0;
    }
}

// The order and the zero masks matter: ShipData numbers its slots by position in this list, and a
// piece's SlotIndex points into them.
std::vector<EquipSlotFlag> ExtensionMethods::GetEquipSlots(const Ship& data) {
    return {data.EquipmentSlot1, data.EquipmentSlot2, data.EquipmentSlot3, data.EquipmentSlot4, data.EquipmentSlot5};
}

std::vector<int> ExtensionMethods::GetDefaultWeaponIds(const Ship& data) {
    return {data.DefaultEq1, data.DefaultEq2, data.DefaultEq3, data.DefaultEq4, data.DefaultEq5};
}

std::vector<std::shared_ptr<const Equipment>> ExtensionMethods::GetDefaultEquipments(const Ship& data,
                                                                                     bool excludeNull) {
    return LookUp(GetDefaultWeaponIds(data), excludeNull);
}

// A list of one, so ships and enemies can be read through the same return type.
std::vector<int> ExtensionMethods::GetActiveSkills(const Ship& data) {
    return {data.ActiveSkill};
}

std::vector<int> ExtensionMethods::GetPassiveSkills(const Ship& data) {
    return {data.PassiveSkill1, data.PassiveSkill2};
}

std::vector<int> ExtensionMethods::GetWeapons(const Enemy& data) {
    return {data.Weapon1, data.Weapon2, data.Weapon3, data.Weapon4, data.Weapon5};
}

std::vector<std::shared_ptr<const Equipment>> ExtensionMethods::GetEquipments(const Enemy& data, bool excludeNull) {
    return LookUp(GetWeapons(data), excludeNull);
}

// Unused columns are returned as stored, so the caller has to skip the zeros.
std::vector<int> ExtensionMethods::GetActiveSkills(const Enemy& data) {
    return {data.ActiveSkill1, data.ActiveSkill2, data.ActiveSkill3, data.ActiveSkill4, data.ActiveSkill5,
            data.ActiveSkill6, data.ActiveSkill7, data.ActiveSkill8, data.ActiveSkill9};
}

std::vector<int> ExtensionMethods::GetPassiveSkills(const Enemy& data) {
    return {data.PassiveSkill1, data.PassiveSkill2, data.PassiveSkill3, data.PassiveSkill4, data.PassiveSkill5,
            data.PassiveSkill6, data.PassiveSkill7, data.PassiveSkill8, data.PassiveSkill9};
}

} // namespace zorvan

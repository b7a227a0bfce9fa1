/*
 * Holds one enemy's battle values as a flat record, in which numbered fields take the place of
 * lists for weapons and skills.
 */
#pragma once

#include "data/BattleEnums.h"
#include "data/ShipType.h"
#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// An enemy ship that a stage's scenario places (`Id` is the enemy id). Rates and speeds are thousandths;
/// hit points and powers are before the stage's factors.
struct Enemy : BaseData {
    int32_t ShipId = 0;
    // The enum is written with `zorvan::` because the member has the same name and hides it inside
    // the struct. The empty braces give 0, here `NotApplicable`.
    zorvan::EnemyType EnemyType{};
    zorvan::ShipType ShipType{};
    int32_t BodySizeX = 0;
    int32_t BodySizeZ = 0;
    std::string AIType;
    std::string Addon;
    // Zero is no enumerator of `ArmorType` or of `ShipSize`, so both hold an unnamed value until
    // they are set.
    zorvan::ArmorType ArmorType{};
    zorvan::ShipSize ShipSize{};
    int32_t Hp = 0;
    int32_t AircraftHp = 0;
    int32_t MoveSpeed = 0;
    int32_t GunPower = 0;
    int32_t TorpedoPower = 0;
    int32_t AntiAirPower = 0;
    zorvan::AntiAirRange AntiAirRange{};
    int32_t AAHitRate = 0;
    // In thousandths: 250 means 25%, and 1000 means 100%. Dividing by 100 instead would make it
    // ten times too large.
    int32_t HitRate = 0;
    int32_t DodgeRate = 0;
    int32_t CritRate = 0;
    int32_t CritResistRate = 0;
    int32_t BurningRate = 0;
    int32_t FloodingRate = 0;
    int32_t BurningResistRate = 0;
    int32_t FloodingResistRate = 0;
    // The numbered fields are separate members, so code that goes through them has to name each
    // one; they start at 0.
    int32_t Weapon1 = 0;
    int32_t Weapon2 = 0;
    int32_t Weapon3 = 0;
    int32_t Weapon4 = 0;
    int32_t Weapon5 = 0;
    int32_t ActiveSkill1 = 0;
    int32_t ActiveSkill2 = 0;
    int32_t ActiveSkill3 = 0;
    int32_t ActiveSkill4 = 0;
    int32_t ActiveSkill5 = 0;
    int32_t ActiveSkill6 = 0;
    int32_t ActiveSkill7 = 0;
    int32_t ActiveSkill8 = 0;
    int32_t ActiveSkill9 = 0;
    int32_t PassiveSkill1 = 0;
    int32_t PassiveSkill2 = 0;
    int32_t PassiveSkill3 = 0;
    int32_t PassiveSkill4 = 0;
    int32_t PassiveSkill5 = 0;
    int32_t PassiveSkill6 = 0;
    int32_t PassiveSkill7 = 0;
    int32_t PassiveSkill8 = 0;
    int32_t PassiveSkill9 = 0;

    static constexpr std::string_view TableName = "Enemy";
    static const RecordColumns<Enemy>& Columns();
};

} // namespace zorvan

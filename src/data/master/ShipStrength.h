#pragma once

#include "data/master/BaseData.h"
#include "data/master/RecordColumns.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvan {

/// One reinforcement node (`Id` is the node id).
struct ShipStrength : BaseData {
    /// The attribute a node raises; its own numbering, converted to `UnitAttr` by name.
    enum class eTargetAttr : int32_t {
        MaxHp = 1,
        GunPower = 2,
        TorpedoPower = 3,
        AntiAir = 4,
        AttackSpeed = 5,
        CritRate = 6,
        CritResistRate = 7,
        HitRate = 8,
        DodgeRate = 9,
        Weight = 10,
        FloodingResistRate = 11,
        BurningResistRate = 12,
        MoveSpeed = 14,
        AttackSpeedMain = 16,
        AttackSpeedSub = 17,
        CritRateMain = 18,
        CritRateSub = 19,
        HitRateMain = 20,
        HitRateSub = 21,
        Scouting = 22,
        AirSupremacy = 23,
    };

    std::string Name;
    eTargetAttr TargetAttr{};
    int32_t IsPercentage = 0;
    int32_t Value = 0;
    int32_t MaxLevel = 0;
    int32_t CostGroupId = 0;
    std::string Desc;

    static constexpr std::string_view TableName = "ShipStrength";
    static const RecordColumns<ShipStrength>& Columns();
};

} // namespace zorvan

#pragma once

#include <cstdint>

namespace zorvan {

/// The attributes of a unit. The values are stored in master rows, travel in the protocol and name attributes in the
/// battle's rule data, so they never change. Rate attributes hold thousandths (tenths of a percent).
enum class UnitAttr : int32_t {
    None = 0,
    MaxHp = 1,
    Hp = 2,
    MoveSpeed = 11,
    GunPower = 21,
    TorpedoPower = 22,
    AntiAir = 31,
    AirSupremacy = 32,
    Scouting = 33,
    AttackSpeed = 41,
    AttackSpeedMain = 42,
    AttackSpeedSub = 43,
    HitRate = 51,
    HitRateMain = 52,
    HitRateSub = 53,
    DodgeRate = 61,
    CritRate = 71,
    CritRateMain = 72,
    CritRateSub = 73,
    CritMultiplier = 81,
    CritResistRate = 91,
    BurningResistRate = 101,
    FloodingResistRate = 102,
    BurningRate = 111,
    FloodingRate = 112,
    TakeDamageRate = 201,
    TakeDirectDamageRate = 202,
    Weight = 100001,
};

} // namespace zorvan

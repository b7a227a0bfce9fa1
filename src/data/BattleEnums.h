#pragma once

#include <cstdint>

namespace zorvan {

// The battle's enumerations whose values master rows store. They live here so that the tables can be read below
// the battle.

enum class DamageType : int32_t {
    None = 0,
    SmallAP = 1,
    SmallHE = 2,
    MediumAP = 3,
    MediumHE = 4,
    LargeAP = 5,
    LargeHE = 6,
    ExLargeAP = 7,
    ExLargeHE = 8,
    TorpedoBomber = 11,
    DiveBomber = 12,
    Torpedo = 16,
    Special = 21,
};

enum class ShootRangeType : int32_t {
    None = 0,
    VeryShort = 2,
    Short = 3,
    Medium = 4,
    Long = 5,
    VeryLong = 6,
    Aircraft = 11,
    Boss7x3 = 21,
};

enum class FleetType : int32_t {
    NoFleet = 0,
    Fleet1 = 1,
    Fleet2 = 2,
    Fleet3 = 3,
    Fleet4 = 4,
};

/// A set of fleet affiliations: bit n stands for `FleetType` n.
enum class FleetTypeFlag : int32_t {
    None = 0,
    NoFleet = 1,
    Fleet1 = 2,
    Fleet2 = 4,
    Fleet3 = 8,
    Fleet4 = 16,
    AllFleet = 30,
    All = 31,
};

enum class Nation : int32_t {
    Other = 0,
    Japan = 1,
    Germany = 2,
    UK = 3,
    USA = 4,
    Italy = 5,
    France = 6,
    USSR = 7,
    China = 8,
};

enum class ArmorType : int32_t {
    Light = 1,
    Medium = 2,
    Heavy = 3,
};

enum class ShipSize : int32_t {
    Massive = 1,
    Medium = 2,
    Tiny = 3,
    Special = 9,
};

enum class AntiAirRange : int32_t {
    Disable = 0,
    Fore = 1,
    Threesides = 2,
    Front = 3,
    Around = 4,
};

enum class EnemyType : int32_t {
    NotApplicable = 0,
    Mob = 1,
    Elite = 2,
    MiniBoss = 3,
    Boss = 4,
};

} // namespace zorvan

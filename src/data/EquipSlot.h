#pragma once

#include <cstdint>

namespace zorvan {

/// The kind of equipment a slot takes. Its flag in `EquipSlotFlag` is 1 shifted left by the value.
enum class EquipSlot : int32_t {
    None = 0,
    MainGun = 1,
    SubGun = 2,
    Torpedo = 6,
    Bomber = 11,
    AntiAirGun = 21,
    Other = 26,
};

/// A set of `EquipSlot` kinds. Master rows hold any combination of the bits.
enum class EquipSlotFlag : int32_t {
    None = 0,
    MainGun = 2,
    SubGun = 4,
    Torpedo = 64,
    Bomber = 2048,
    AntiAirGun = 2097152,
    Other = 67108864,
    MainWeapon = 2050,
    SubWeapon = 68,
    All = 69208134,
};

} // namespace zorvan

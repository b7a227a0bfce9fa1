#pragma once

#include "battle/units/BattleSE.h"
#include "core/FixedPoint.h"
#include "data/BattleEnums.h"

#include <cstdint>
#include <string>

namespace zorvan {

/// The member name of a damage type or armour class, or its number when it names none.
std::string DamageTypeName(DamageType type);
std::string ArmorTypeName(ArmorType type);

/// A set of damage types: the flag of a type is 1 shifted left by its value.
enum class DamageTypeFlag : int32_t {
    None = 0,
    SmallAP = 2,
    SmallHE = 4,
    MediumAP = 8,
    MediumHE = 16,
    LargeAP = 32,
    LargeHE = 64,
    ExLargeAP = 128,
    ExLargeHE = 256,
    TorpedoBomber = 2048,
    DiveBomber = 4096,
    Torpedo = 65536,
    Special = 2097152,
    AllAP = 170,
    AllHE = 340,
    AllBullet = 510,
    AllBomber = 6144,
    AllTorpedo = 67584,
};

/// What each damage type does: its classes, its base chances and cooldowns, its crit factor, its damage to the
/// home base, the launch angle of its shells and the names of its effects and sounds. Lookups never fail: a type
/// without an entry gets the column's default.
class DamageTypeClass {
public:
    static constexpr int32_t MiniBullet = 30;
    static constexpr int32_t BurnType = 4436;
    static constexpr int32_t FloodType = 67584;
    static constexpr int32_t NeedSpeedFlag = 71680;
    static constexpr int DefaultBulletDegree = 10;

    static DamageTypeFlag ToFlag(DamageType type);
    static bool IsAP(DamageType type);
    static bool IsHE(DamageType type);
    /// The gun types, `SmallAP` to `ExLargeHE`.
    static bool IsBullet(DamageType type);
    static bool IsMiniBullet(DamageType type);
    static bool IsBomber(DamageType type);
    static bool IsTorpedo(DamageType type);
    static bool CanBurn(DamageType type);
    static bool CanFlood(DamageType type);
    static bool NeedSpeed(DamageType type);
    static DamageType SwitchToAP(DamageType type);
    static DamageType SwitchToHE(DamageType type);

    static FixedPoint BurnRate(DamageType type);
    static FixedPoint FloodRate(DamageType type);
    static FixedPoint GCD(DamageType type);
    static FixedPoint SubGCD(DamageType type);
    static FixedPoint CritMultiplier(DamageType type);
    static int32_t BaseDamage(DamageType type);
    static int BulletDegree(DamageType type);

    static std::string OpenFireEffect(DamageType type);
    static std::string ProjectileEffect(DamageType type);
    static std::string HitEffect(DamageType type);
    static std::string GrazeEffect(DamageType type);
    static std::string MinusCritEffect(DamageType type);
    static std::string MissEffect(DamageType type);
    static eBattleSEType FireSound(DamageType type);
    static eBattleSEType HitSound(DamageType type);
};

enum class ArmorTypeFlag : int32_t { None = 0, Light = 2, Medium = 4, Heavy = 8 };

class ArmorTypeClass {
public:
    static ArmorTypeFlag ToFlag(ArmorType type) {
        return static_cast<ArmorTypeFlag>(1 << (static_cast<int32_t>(type) & 31));
    }
};

/// How hard a hit was, for the views: `None` < `Slight` < `Moderate` < `Severe`.
class DamageEffect {
public:
    static const DamageEffect None;
    static const DamageEffect Slight;
    static const DamageEffect Moderate;
    static const DamageEffect Severe;

    /// `Slight` below 0.26, `Severe` above 0.74, else `Moderate`.
    static DamageEffect FromFactor(FixedPoint factor);

    int8_t Value = 0;

    friend constexpr auto operator<=>(DamageEffect a, DamageEffect b) { return a.Value <=> b.Value; }
    friend constexpr bool operator==(DamageEffect a, DamageEffect b) { return a.Value == b.Value; }
};

inline constexpr DamageEffect DamageEffect::None{0};
inline constexpr DamageEffect DamageEffect::Slight{1};
inline constexpr DamageEffect DamageEffect::Moderate{2};
inline constexpr DamageEffect DamageEffect::Severe{3};

} // namespace zorvan

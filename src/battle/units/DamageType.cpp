/*
 * Answers questions about damage types from fixed data. Class checks turn the type into one bit
 * and test it against a mask; rates, cooldowns and damage come from a numeric table; effect names
 * and sounds come from a second table that covers only the gun types. Both tables are built on
 * first use and not changed afterwards, and a type missing from one gets a default from the method
 * that asked.
 */
#include "battle/units/DamageType.h"

#include "battle/units/Define.h"

#include <map>

namespace zorvan {

namespace {

// Value 0 yields no bit, so it belongs to no set. Other values shift by their low five bits: 1
// gives 2 and 16 gives 65536. A value of 33 would share the bit of 1, so the enum has to stay
// below 32 for the sets to be distinct.
int32_t Bit(DamageType type) {
    auto value = static_cast<int32_t>(type);
    return value == 0 ? 0 : static_cast<int32_t>(1u << (static_cast<uint32_t>(value) & 31u));
}

bool In(DamageType type, int32_t mask) {
    return (Bit(type) & mask) != 0;
}

// The table fills this struct by position, so swapping two fields would swap their meaning in
// every row without an error.
struct Row {
    // The burn, flood, cooldown and crit columns hold whole numbers that Percent scales when they
    // are read.
    int burn;
    int flood;
    int gcd;
    int subGcd;
    int crit;
    // This column and the next are returned as they stand, without scaling.
    int baseDamage;
    int degree;
};

const std::map<DamageType, Row>& Numbers() {
    static const std::map<DamageType, Row> table{
        {DamageType::SmallAP, {0, 0, 50, 10, 200, 5, 15}},       {DamageType::SmallHE, {10, 0, 50, 10, 150, 5, 20}},
        {DamageType::MediumAP, {0, 0, 50, 10, 200, 10, 15}},     {DamageType::MediumHE, {10, 0, 50, 10, 150, 10, 20}},
        {DamageType::LargeAP, {0, 0, 100, 10, 200, 15, 25}},     {DamageType::LargeHE, {10, 0, 100, 10, 150, 15, 35}},
        {DamageType::ExLargeAP, {0, 0, 150, 10, 200, 20, 25}},   {DamageType::ExLargeHE, {10, 0, 150, 10, 150, 20, 35}},
        {DamageType::TorpedoBomber, {0, 1, 150, 0, 200, 0, 10}}, {DamageType::DiveBomber, {3, 0, 150, 0, 150, 0, 10}},
        {DamageType::Torpedo, {0, 10, 100, 0, 200, 35, 10}},
    };
    return table;
}

// The pointer stays valid for the rest of the program, because the table is static and constant.
// Null means the type has no row, as with Special.
const Row* Find(DamageType type) {
    auto found = Numbers().find(type);
    return found == Numbers().end() ? nullptr : &found->second;
}

FixedPoint Percent(int n) {
    return FixedPoint(n) / Define::H;
}

// AP and HE shells of one calibre share `size`, while `shell` tells them apart.
struct Names {
    const char* size;
    const char* shell;
    eBattleSEType fire;
    eBattleSEType hit;
};

// Bombers, torpedoes and Special have no entry, so they get empty effect names and no sounds.
// Small and Medium guns share the same sounds.
const Names* Presentation(DamageType type) {
    static const std::map<DamageType, Names> table{
        {DamageType::SmallAP, {"Small", "SmallAP", eBattleSEType::FireSmall, eBattleSEType::HitSmall}},
        {DamageType::SmallHE, {"Small", "SmallHE", eBattleSEType::FireSmall, eBattleSEType::HitSmall}},
        {DamageType::MediumAP, {"Medium", "MediumAP", eBattleSEType::FireSmall, eBattleSEType::HitSmall}},
        {DamageType::MediumHE, {"Medium", "MediumHE", eBattleSEType::FireSmall, eBattleSEType::HitSmall}},
        {DamageType::LargeAP, {"Large", "LargeAP", eBattleSEType::FireMedium, eBattleSEType::HitMedium}},
        {DamageType::LargeHE, {"Large", "LargeHE", eBattleSEType::FireMedium, eBattleSEType::HitMedium}},
        {DamageType::ExLargeAP, {"ExLarge", "ExLargeAP", eBattleSEType::FireLarge, eBattleSEType::HitLarge}},
        {DamageType::ExLargeHE, {"ExLarge", "ExLargeHE", eBattleSEType::FireLarge, eBattleSEType::HitLarge}},
    };
    auto found = table.find(type);
    return found == table.end() ? nullptr : &found->second;
}

// `bySize` picks the part after the prefix: for MediumHE the opening fire effect is
// "OpenFire_Medium", while the hit effect is "Hit_MediumHE".
std::string Named(DamageType type, const char* prefix, bool bySize) {
    const Names* names = Presentation(type);
    if (!names) {
        return {};
    }
    return std::string(prefix) + (bySize ? names->size : names->shell);
}

} // namespace

std::string DamageTypeName(DamageType type) {
    static const std::map<DamageType, const char*> names{
        {DamageType::None, "None"},
        {DamageType::SmallAP, "SmallAP"},
        {DamageType::SmallHE, "SmallHE"},
        {DamageType::MediumAP, "MediumAP"},
        {DamageType::MediumHE, "MediumHE"},
        {DamageType::LargeAP, "LargeAP"},
        {DamageType::LargeHE, "LargeHE"},
        {DamageType::ExLargeAP, "ExLargeAP"},
        {DamageType::ExLargeHE, "ExLargeHE"},
        {DamageType::TorpedoBomber, "TorpedoBomber"},
        {DamageType::DiveBomber, "DiveBomber"},
        {DamageType::Torpedo, "Torpedo"},
        {DamageType::Special, "Special"},
    };
    auto found = names.find(type);
    // An unlisted value prints as its number, which keeps log messages readable for bad data.
    return found == names.end() ? std::to_string(static_cast<int32_t>(type)) : found->second;
}

std::string ArmorTypeName(ArmorType type) {
    switch (type) {
    case ArmorType::Light:
        return "Light";
    case ArmorType::Medium:
        return "Medium";
    case ArmorType::Heavy:
        return "Heavy";
    }
    // Reached only by a value outside the three classes. The switch has no default, so a compiler
    // can warn when a new class is added to the enum.
    return std::to_string(static_cast<int32_t>(type));
}

DamageTypeFlag DamageTypeClass::ToFlag(DamageType type) {
    return static_cast<DamageTypeFlag>(Bit(type));
}
bool DamageTypeClass::IsAP(DamageType type) {
    return In(type, static_cast<int32_t>(DamageTypeFlag::AllAP));
}
bool DamageTypeClass::IsHE(DamageType type) {
    return In(type, static_cast<int32_t>(DamageTypeFlag::AllHE));
}
bool DamageTypeClass::IsBullet(DamageType type) {
    return In(type, static_cast<int32_t>(DamageTypeFlag::AllBullet));
}
// The mask 30 is 2 + 4 + 8 + 16: both Small and both Medium guns.
bool DamageTypeClass::IsMiniBullet(DamageType type) {
    return In(type, MiniBullet);
}
// A torpedo bomber is in this set and in the torpedo set, so the two checks do not exclude each
// other.
bool DamageTypeClass::IsBomber(DamageType type) {
    return In(type, static_cast<int32_t>(DamageTypeFlag::AllBomber));
}
bool DamageTypeClass::IsTorpedo(DamageType type) {
    return In(type, static_cast<int32_t>(DamageTypeFlag::AllTorpedo));
}
// The mask 4436 is 340 + 4096: the HE guns and the dive bomber. These are the types with a burn
// figure above zero in the table, so both places must change together.
bool DamageTypeClass::CanBurn(DamageType type) {
    return In(type, BurnType);
}
// The mask 67584 is 65536 + 2048: the torpedo and the torpedo bomber, again the types with a flood
// figure above zero.
bool DamageTypeClass::CanFlood(DamageType type) {
    return In(type, FloodType);
}
// The mask 71680 is 65536 + 4096 + 2048: the torpedo and both bombers.
bool DamageTypeClass::NeedSpeed(DamageType type) {
    return In(type, NeedSpeedFlag);
}

// Keeps the calibre and changes only the shell. SmallHE has no case of its own because the default
// already gives SmallAP, which is also the answer for bombers, torpedoes and Special.
DamageType DamageTypeClass::SwitchToAP(DamageType type) {
    switch (type) {
    case DamageType::SmallAP:
    case DamageType::MediumAP:
    case DamageType::LargeAP:
    case DamageType::ExLargeAP:
        return type;
    case DamageType::MediumHE:
        return DamageType::MediumAP;
    case DamageType::LargeHE:
        return DamageType::LargeAP;
    case DamageType::ExLargeHE:
        return DamageType::ExLargeAP;
    default:
        return DamageType::SmallAP;
    }
}

// Mirrors SwitchToAP: SmallAP and the types that are not guns end at SmallHE through the default.
DamageType DamageTypeClass::SwitchToHE(DamageType type) {
    switch (type) {
    case DamageType::SmallHE:
    case DamageType::MediumHE:
    case DamageType::LargeHE:
    case DamageType::ExLargeHE:
        return type;
    case DamageType::MediumAP:
        return DamageType::MediumHE;
    case DamageType::LargeAP:
        return DamageType::LargeHE;
    case DamageType::ExLargeAP:
        return DamageType::ExLargeHE;
    default:
        return DamageType::SmallHE;
    }
}

FixedPoint DamageTypeClass::BurnRate(DamageType type) {
    const Row* row = Find(type);
    return row ? Percent(row->burn) : FixedPoint::Zero;
}
FixedPoint DamageTypeClass::FloodRate(DamageType type) {
    const Row* row = Find(type);
    return row ? Percent(row->flood) : FixedPoint::Zero;
}
FixedPoint DamageTypeClass::GCD(DamageType type) {
    const Row* row = Find(type);
    return row ? Percent(row->gcd) : FixedPoint::Zero;
}
FixedPoint DamageTypeClass::SubGCD(DamageType type) {
    const Row* row = Find(type);
    return row ? Percent(row->subGcd) : FixedPoint::Zero;
}
// The default is one, not zero, because damage is both multiplied and divided by this value; zero
// would wipe out a critical hit and break the division for a weakened one.
FixedPoint DamageTypeClass::CritMultiplier(DamageType type) {
    const Row* row = Find(type);
    return row ? Percent(row->crit) : FixedPoint::One;
}
int32_t DamageTypeClass::BaseDamage(DamageType type) {
    const Row* row = Find(type);
    return row ? row->baseDamage : 0;
}
int DamageTypeClass::BulletDegree(DamageType type) {
    const Row* row = Find(type);
    return row ? row->degree : DefaultBulletDegree;
}

std::string DamageTypeClass::OpenFireEffect(DamageType type) {
    return Named(type, "OpenFire_", true);
}
std::string DamageTypeClass::ProjectileEffect(DamageType type) {
    return Named(type, "Projectile_", false);
}
std::string DamageTypeClass::HitEffect(DamageType type) {
    return Named(type, "Hit_", false);
}
std::string DamageTypeClass::GrazeEffect(DamageType type) {
    return Named(type, "Graze_", false);
}
std::string DamageTypeClass::MinusCritEffect(DamageType type) {
    return Named(type, "MinusCrit_", false);
}
// Misses are named by calibre, so AP and HE of one size share the effect, unlike hits and grazes.
std::string DamageTypeClass::MissEffect(DamageType type) {
    return Named(type, "Miss_", true);
}
eBattleSEType DamageTypeClass::FireSound(DamageType type) {
    const Names* names = Presentation(type);
    return names ? names->fire : eBattleSEType::None;
}
eBattleSEType DamageTypeClass::HitSound(DamageType type) {
    const Names* names = Presentation(type);
    return names ? names->hit : eBattleSEType::None;
}

DamageEffect DamageEffect::FromFactor(FixedPoint factor) {
    // Both comparisons are strict, so a factor exactly on a threshold is Moderate. A factor of
    // 0.25 is Slight, 0.5 Moderate and 0.75 Severe.
    if (factor < Define::P26) {
        return Slight;
    }
    if (factor > Define::P74) {
        return Severe;
    }
    return Moderate;
}

} // namespace zorvan

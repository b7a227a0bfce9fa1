/*
 * Translates reinforcement targets into unit attributes and turns attributes and their values into
 * display text. The functions keep no state. A caller that starts from a reinforcement node
 * converts its target with GetAttr, then hands the resulting attribute to GetString for the label
 * and to GetValueString for the number. Label and number are chosen by separate switches, so a new
 * attribute has to be considered in both.
 */
#include "data/model/ZorvanUtilityAttr.h"

#include "core/Format.h"
#include "data/UILanguage.h"

namespace zorvan {

// Matching is by member, not by number, so the two enumerations are free to order their members
// differently.
UnitAttr ZorvanUtility::GetAttr(ShipStrength::eTargetAttr target) {
    using T = ShipStrength::eTargetAttr;
    switch (target) {
    case T::MaxHp:
        return UnitAttr::MaxHp;
    case T::GunPower:
        return UnitAttr::GunPower;
    case T::TorpedoPower:
        return UnitAttr::TorpedoPower;
    case T::AntiAir:
        return UnitAttr::AntiAir;
    case T::AttackSpeed:
        return UnitAttr::AttackSpeed;
    case T::CritRate:
        return UnitAttr::CritRate;
    case T::CritResistRate:
        return UnitAttr::CritResistRate;
    case T::HitRate:
        return UnitAttr::HitRate;
    case T::DodgeRate:
        return UnitAttr::DodgeRate;
    case T::Weight:
        return UnitAttr::Weight;
    case T::FloodingResistRate:
        return UnitAttr::FloodingResistRate;
    case T::BurningResistRate:
        return UnitAttr::BurningResistRate;
    case T::MoveSpeed:
        return UnitAttr::MoveSpeed;
    case T::AttackSpeedMain:
        return UnitAttr::AttackSpeedMain;
    case T::AttackSpeedSub:
        return UnitAttr::AttackSpeedSub;
    case T::CritRateMain:
        return UnitAttr::CritRateMain;
    case T::CritRateSub:
        return UnitAttr::CritRateSub;
    case T::HitRateMain:
        return UnitAttr::HitRateMain;
    case T::HitRateSub:
        return UnitAttr::HitRateSub;
    case T::Scouting:
        return UnitAttr::Scouting;
    case T::AirSupremacy:
        return UnitAttr::AirSupremacy;
    }
    // Reached only by a target that matches no case above. The number may then fit no UnitAttr
    // member, in which case GetString gives empty text and GetValueString formats a percentage.
    return static_cast<UnitAttr>(static_cast<int32_t>(target));
}

std::string ZorvanUtility::GetString(UnitAttr attr, bool isAirPlane) {
    // Starts without a value: each case must assign it or return before the lookup after the
    // switch.
    TextId id;
    switch (attr) {
    case UnitAttr::MaxHp:
        id = TextId::property0001;
        break;
    case UnitAttr::GunPower:
        id = isAirPlane ? TextId::property0003 : TextId::property0002;
        break;
    case UnitAttr::AntiAir:
        id = TextId::property0004;
        break;
    case UnitAttr::TorpedoPower:
        id = isAirPlane ? TextId::property0006 : TextId::property0005;
        break;
    case UnitAttr::Scouting:
        id = TextId::property0007;
        break;
    case UnitAttr::AirSupremacy:
        id = TextId::property0008;
        break;
    case UnitAttr::AttackSpeed:
        id = TextId::property0009;
        break;
    case UnitAttr::HitRate:
        id = TextId::property0010;
        break;
    case UnitAttr::CritRate:
        id = TextId::property0011;
        break;
    case UnitAttr::DodgeRate:
        id = TextId::property0012;
        break;
    case UnitAttr::MoveSpeed:
        id = TextId::property0013;
        break;
    case UnitAttr::FloodingResistRate:
        id = TextId::property0052;
        break;
    case UnitAttr::BurningResistRate:
        id = TextId::property0053;
        break;
    case UnitAttr::CritResistRate:
        id = TextId::property0054;
        break;
    default:
        // Weight and the Main and Sub variants of attack speed, critical rate and hit rate end
        // here, so callers must expect an empty label.
        return {};
    }
    return GetUILanuage(id);
}

std::string ZorvanUtility::GetValueString(UnitAttr attr, int value) {
    switch (attr) {
    case UnitAttr::MaxHp:
    case UnitAttr::MoveSpeed:
    case UnitAttr::GunPower:
    case UnitAttr::TorpedoPower:
    case UnitAttr::AntiAir:
    case UnitAttr::AirSupremacy:
    case UnitAttr::Scouting:
        return Format("{0}", value);
    // Dividing by a float keeps the tenth: 125 gives "12.5%", where integer division would give
    // 12. Weight and unnamed attributes are formatted this way too.
    default:
        // A single-precision value: seven significant digits at most, no trailing zeros.
        return Format("{0}%", static_cast<float>(value) / 10.0f);
    }
}

} // namespace zorvan

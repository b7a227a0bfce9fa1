/*
 * Answers yes-or-no questions about unit attributes from fixed tables that are built on first use.
 * The tables list just the attributes for which the answer is yes, and `SmallerIsBetter` and
 * `IsMultipliable` read theirs through `Lookup`, which turns absence into no.
 */
#include "data/model/UnitAttrClass.h"

namespace zorvan {

namespace {

// Uses `find` because a constant map has no `operator[]` and most lookups may miss. An entry
// stored as false counts the same as a missing one.
bool Lookup(const std::map<UnitAttr, bool>& map, UnitAttr attr) {
    auto found = map.find(attr);
    return found != map.end() && found->second;
}

} // namespace

// Callers get the map itself and must treat a missing attribute as false. The two damage-taken
// rates are not in it, although both other tables hold them.
const std::map<UnitAttr, bool>& UnitAttrClass::IsPercentage() {
    static const std::map<UnitAttr, bool> map{
        {UnitAttr::AttackSpeed, true},       {UnitAttr::AttackSpeedMain, true},    {UnitAttr::AttackSpeedSub, true},
        {UnitAttr::HitRate, true},           {UnitAttr::HitRateMain, true},        {UnitAttr::HitRateSub, true},
        {UnitAttr::DodgeRate, true},         {UnitAttr::CritRate, true},           {UnitAttr::CritRateMain, true},
        {UnitAttr::CritRateSub, true},       {UnitAttr::CritMultiplier, true},     {UnitAttr::CritResistRate, true},
        {UnitAttr::BurningResistRate, true}, {UnitAttr::FloodingResistRate, true}, {UnitAttr::BurningRate, true},
        {UnitAttr::FloodingRate, true},
    };
    return map;
}

const std::map<UnitAttr, bool>& UnitAttrClass::SmallerIsBetterDict() {
    static const std::map<UnitAttr, bool> map{{UnitAttr::TakeDamageRate, true}, {UnitAttr::TakeDirectDamageRate, true}};
    return map;
}

const std::map<UnitAttr, bool>& UnitAttrClass::IsMultipliableDict() {
    static const std::map<UnitAttr, bool> map{{UnitAttr::TakeDamageRate, true}, {UnitAttr::TakeDirectDamageRate, true}};
    return map;
}

bool UnitAttrClass::SmallerIsBetter(UnitAttr attr) {
    return Lookup(SmallerIsBetterDict(), attr);
}

bool UnitAttrClass::IsMultipliable(UnitAttr attr) {
    return Lookup(IsMultipliableDict(), attr);
}

} // namespace zorvan

/*
 * Gives each slot kind its display names and its bit in a slot mask. The kind list and the three
 * name maps are built on first use and then shared by reference; the string getters read the maps
 * through Lookup. Mask questions combine ToFlag with Contains: Split tests the kinds of All in
 * turn, while IsMain and IsSub test one kind against a fixed mask.
 */
#include "data/model/EquipSlotClass.h"

#include "data/UILanguage.h"

namespace zorvan {

namespace {

// A kind missing from the map gives an empty string; nothing is inserted.
std::string Lookup(const std::map<EquipSlot, std::string>& map, EquipSlot type) {
    auto found = map.find(type);
    return found == map.end() ? std::string() : found->second;
}

} // namespace

// Split sees only the kinds listed here, so a new kind has to be added to this list as well as to
// the three name maps.
const std::vector<EquipSlot>& EquipSlotClass::All() {
    static const std::vector<EquipSlot> all{EquipSlot::MainGun, EquipSlot::SubGun,     EquipSlot::Torpedo,
                                            EquipSlot::Bomber,  EquipSlot::AntiAirGun, EquipSlot::Other};
    return all;
}

// Whatever GetUILanuage returns at the first call stays in the map for the rest of the run.
const std::map<EquipSlot, std::string>& EquipSlotClass::JPDict() {
    // The texts from the text table are taken once, on first use.
    static const std::map<EquipSlot, std::string> map{
        {EquipSlot::MainGun, "主砲"},
        {EquipSlot::SubGun, "副砲"},
        {EquipSlot::Torpedo, ZorvanUtility::GetUILanuage(TextId::property0015)},
        {EquipSlot::Bomber, ZorvanUtility::GetUILanuage(TextId::property0016)},
        {EquipSlot::AntiAirGun, ZorvanUtility::GetUILanuage(TextId::property0017)},
        {EquipSlot::Other, ZorvanUtility::GetUILanuage(TextId::property0018)},
    };
    return map;
}

const std::map<EquipSlot, std::string>& EquipSlotClass::ENDict() {
    static const std::map<EquipSlot, std::string> map{
        {EquipSlot::MainGun, "MAIN GUN"}, {EquipSlot::SubGun, "SECONDARY GUN"}, {EquipSlot::Torpedo, "TORPEDO"},
        {EquipSlot::Bomber, "AIR CRAFT"}, {EquipSlot::AntiAirGun, "AA GUN"},    {EquipSlot::Other, "EXTRA MODULE"},
    };
    return map;
}

const std::map<EquipSlot, std::string>& EquipSlotClass::ShortENDict() {
    static const std::map<EquipSlot, std::string> map{
        {EquipSlot::MainGun, "MAIN"}, {EquipSlot::SubGun, "SECONDARY"}, {EquipSlot::Torpedo, "TORPEDO"},
        {EquipSlot::Bomber, "AIR"},   {EquipSlot::AntiAirGun, "AA"},    {EquipSlot::Other, "EXTRA"},
    };
    return map;
}

// The mask keeps the shift within 0 to 31, as shifting a 32-bit value by 32 or more is undefined.
// A value of 3 gives 8; 33 wraps to 1 and gives 2.
EquipSlotFlag EquipSlotClass::ToFlag(EquipSlot type) {
    auto shift = static_cast<uint32_t>(type) & 31u;
    return static_cast<EquipSlotFlag>(static_cast<int32_t>(1u << shift));
}

std::vector<EquipSlot> EquipSlotClass::Split(EquipSlotFlag flag) {
    std::vector<EquipSlot> kinds;
    for (EquipSlot type : All()) {
        if (Contains(flag, ToFlag(type))) {
            kinds.push_back(type);
        }
    }
    return kinds;
}

bool EquipSlotClass::IsMain(EquipSlot type) {
    return Contains(EquipSlotFlag::MainWeapon, ToFlag(type));
}

bool EquipSlotClass::IsSub(EquipSlot type) {
    return Contains(EquipSlotFlag::SubWeapon, ToFlag(type));
}

std::string EquipSlotClass::GetStringJP(EquipSlot type) {
    return Lookup(JPDict(), type);
}

std::string EquipSlotClass::GetStringEN(EquipSlot type) {
    return Lookup(ENDict(), type);
}

std::string EquipSlotClass::GetShortStringEN(EquipSlot type) {
    return Lookup(ShortENDict(), type);
}

} // namespace zorvan

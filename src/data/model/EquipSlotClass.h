#pragma once

#include "data/EquipSlot.h"

#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// The slot kinds with their names and their bits in a slot mask.
class EquipSlotClass {
public:
    /// The six kinds, `MainGun` to `Other`.
    static const std::vector<EquipSlot>& All();
    static const std::map<EquipSlot, std::string>& JPDict();
    static const std::map<EquipSlot, std::string>& ENDict();
    static const std::map<EquipSlot, std::string>& ShortENDict();

    /// 1 shifted left by the value modulo 32.
    static EquipSlotFlag ToFlag(EquipSlot type);
    /// The kinds of `All`, in its order, whose flag `flag` holds wholly.
    static std::vector<EquipSlot> Split(EquipSlotFlag flag);
    static bool IsMain(EquipSlot type);
    static bool IsSub(EquipSlot type);
    static std::string GetStringJP(EquipSlot type);
    static std::string GetStringEN(EquipSlot type);
    static std::string GetShortStringEN(EquipSlot type);
};

/// Whether `mask` has every bit of `flag`.
constexpr bool Contains(EquipSlotFlag mask, EquipSlotFlag flag) {
    return (static_cast<int32_t>(mask) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

} // namespace zorvan

#pragma once

#include "framework/GameDefine.h"

#include <vector>

namespace zorvan::EquipmentKindChoice {

/// The kinds of the equipment filter's toggles go by their `GameDefine::eEquipType` values; 0 stands for every kind.

/// The toggles that show `kinds`: every kind when the list is empty.
std::vector<int> Shown(const std::vector<GameDefine::eEquipType>& kinds);
/// What the toggles become after a tap: choosing every kind, or all five kinds one by one, is the same as every
/// kind; any other choice stays.
std::vector<int> AfterTap(const std::vector<int>& chosen);
/// The kinds that the list keeps for the chosen toggles: empty (every kind) when index 0 is among them.
std::vector<GameDefine::eEquipType> Kept(const std::vector<int>& chosen);

} // namespace zorvan::EquipmentKindChoice

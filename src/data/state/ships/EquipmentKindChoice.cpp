/*
 * Converts between the equipment filter's kind list, where empty means every kind, and toggle
 * indices, where 0 means it.
 */
#include "data/state/ships/EquipmentKindChoice.h"

#include <algorithm>

namespace zorvan::EquipmentKindChoice {

namespace {

constexpr size_t KindCount = 5;

bool HasEvery(const std::vector<int>& chosen) {
    return std::find(chosen.begin(), chosen.end(), 0) != chosen.end();
}

} // namespace

std::vector<int> Shown(const std::vector<GameDefine::eEquipType>& kinds) {
    if (kinds.empty()) {
        return {0};
    }
    std::vector<int> shown;
    for (GameDefine::eEquipType kind : kinds) {
        shown.push_back(static_cast<int>(kind));
    }
    return shown;
}

std::vector<int> AfterTap(const std::vector<int>& chosen) {
    // The size test relies on chosen holding no duplicates: {1, 2, 3, 4, 5} collapses to {0},
    // while {2, 5} stays. An empty choice also stays empty, which Kept turns into an empty list
    // and Shown reads back as {0}.
    if (HasEvery(chosen) || chosen.size() == KindCount) {
        return {0};
    }
    return chosen;
}

std::vector<GameDefine::eEquipType> Kept(const std::vector<int>& chosen) {
    std::vector<GameDefine::eEquipType> kinds;
    if (HasEvery(chosen)) {
        return kinds;
    }
    for (int index : chosen) {
        kinds.push_back(static_cast<GameDefine::eEquipType>(index));
    }
    return kinds;
}

} // namespace zorvan::EquipmentKindChoice

/*
 * Holds the emblem and level calculations apart from the screens. The functions work on their
 * arguments alone and keep no state; Toggle is the one that changes what it is given.
 */
#include "game/admiral/EmblemRules.h"

#include <algorithm>
#include <functional>

namespace zorvan::EmblemRules {

std::vector<std::shared_ptr<ItemWorkData::ItemData>> OwnedEmblems(const ItemWorkData& items) {
    std::vector<std::shared_ptr<ItemWorkData::ItemData>> owned;
    for (const auto& [id, item] : items.itemDic) {
        if (item && item->masterData && item->masterData->Type == EmblemType && item->amount > 0) {
            owned.push_back(item);
        }
    }
    // Highest id first: ids 3, 12 and 7 come out as 12, 7, 3.
    std::stable_sort(owned.begin(), owned.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
    return owned;
}

std::vector<std::shared_ptr<ItemWorkData::ItemData>> OwnedOf(const ItemWorkData& items,
                                                             const std::vector<int32_t>& ids) {
    std::vector<std::shared_ptr<ItemWorkData::ItemData>> kept;
    for (int32_t id : ids) {
        // Ids that are unknown or have no amount left are skipped; the rest keep the order of
        // `ids`, repeats included.
        if (std::shared_ptr<ItemWorkData::ItemData> item = items.GetItemData(id); item && item->amount > 0) {
            kept.push_back(item);
        }
    }
    return kept;
}

eToggle Toggle(std::vector<int32_t>& chosen, int32_t id) {
    auto found = std::find(chosen.begin(), chosen.end(), id);
    // Removal is tried before the limit, so a full list can still lose an emblem.
    if (found != chosen.end()) {
        chosen.erase(found);
        return eToggle::Removed;
    }
    if (chosen.size() >= MostShown) {
        return eToggle::Full;
    }
    chosen.push_back(id);
    return eToggle::Added;
}

std::vector<int32_t> StripOrder(std::vector<int32_t> ids) {
    std::stable_sort(ids.begin(), ids.end(), std::greater<>());
    return ids;
}

LevelProgress Progress(int32_t exp, int32_t startExp, int32_t endExp) {
    LevelProgress progress;
    // The 1 counts the step past endExp. With bounds 100 to 200 and exp 150, needed is 51 and fill
    // is 0.5; at exp 200, needed is 1 and the bar is full.
    progress.needed = endExp - exp + 1;
    // A level row whose bounds meet leaves the bar empty rather than dividing by nothing.
    if (endExp > startExp) {
        progress.fill =
            std::clamp(static_cast<float>(exp - startExp) / static_cast<float>(endExp - startExp), 0.0f, 1.0f);
    }
    return progress;
}

} // namespace zorvan::EmblemRules

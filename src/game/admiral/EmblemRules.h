#pragma once

#include "data/state/shop/ItemWorkData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

/// What the card and the emblem popup decide about emblems, apart from their views.
namespace EmblemRules {

/// Emblems are items of this type.
constexpr int32_t EmblemType = 99;
/// The card shows at most this many.
constexpr size_t MostShown = 10;

/// The owned emblems (type 99, count above 0), highest id first.
std::vector<std::shared_ptr<ItemWorkData::ItemData>> OwnedEmblems(const ItemWorkData& items);

/// The player's own entries for `ids`, in their order; ids the player does not own are left out.
std::vector<std::shared_ptr<ItemWorkData::ItemData>> OwnedOf(const ItemWorkData& items,
                                                             const std::vector<int32_t>& ids);

enum class eToggle { Added, Removed, Full };
/// Takes `id` off the chosen list when it is there, else appends it unless the list is full.
eToggle Toggle(std::vector<int32_t>& chosen, int32_t id);

/// The strip's order after a save: highest id first.
std::vector<int32_t> StripOrder(std::vector<int32_t> ids);

/// The experience still needed for the next level, and the bar's fill, from the level row's bounds.
struct LevelProgress {
    int32_t needed = 0;
    float fill = 0;
};
LevelProgress Progress(int32_t exp, int32_t startExp, int32_t endExp);

} // namespace EmblemRules
} // namespace zorvan

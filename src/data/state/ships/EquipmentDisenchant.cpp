/*
 * Works out what breaking down one piece pays back and whether that piece calls for a question
 * first.
 */
#include "data/state/ships/EquipmentDisenchant.h"

#include "framework/GameDefine.h"

#include <vector>

namespace zorvan::EquipmentDisenchant {

namespace {

constexpr float Ratio = 0.5f;

} // namespace

OrderedMap<int32_t, int32_t> ReturnedItems(int32_t rarity, int32_t exp) {
    const auto& items = GameDefine::EquipmentExpItem();
    OrderedMap<int32_t, int32_t> result;
    // Seeding each item with 0 fixes the result's order and keeps items in it that pay nothing.
    for (const auto& [id, worth] : items) {
        result.insert_or_assign(id, 0);
    }
    if (rarity >= 1 && rarity <= static_cast<int32_t>(items.size())) {
        ++result[items[static_cast<size_t>(rarity - 1)].first];
    }
    // An exp of 101 gives 50.5, truncated to 50. The loop then runs from the table's last item to
    // its first, so it pays the largest first only while the table ascends by worth.
    auto rest = static_cast<int32_t>(static_cast<float>(exp) * Ratio);
    for (size_t i = items.size(); i-- > 0;) {
        int32_t count = rest / items[i].second;
        result[items[i].first] += count;
        rest -= count * items[i].second;
    }
    return result;
}

bool IsPrecious(int32_t rarity, int32_t level) {
    return rarity >= 3 || level >= 5;
}

} // namespace zorvan::EquipmentDisenchant

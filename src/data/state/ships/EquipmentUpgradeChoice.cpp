/*
 * Keeps the count of each experience item chosen for one piece and works out the previewed
 * experience, coin cost and total from those counts on every call. Reset has to run first, since
 * it supplies the base experience, the level table and the item entries that TryAdd looks up.
 * Reset, Clear and a successful TryAdd end in Update, which closes the choice once the preview
 * reaches the table's top entry.
 */
#include "data/state/ships/EquipmentUpgradeChoice.h"

#include "framework/GameDefine.h"

namespace zorvan {

namespace {

constexpr int MaxLevel = 10;

int32_t Worth(const std::vector<std::pair<int32_t, int32_t>>& table, int32_t itemId) {
    for (const auto& [id, value] : table) {
        if (id == itemId) {
            return value;
        }
    }
    return 0;
}

} // namespace

void EquipmentUpgradeChoice::Reset(int32_t exp, int32_t level, std::map<int, int> expTable) {
    baseExp = exp;
    table = std::move(expTable);
    useItemNum.clear();
    for (const auto& [id, worth] : GameDefine::EquipmentExpItem()) {
        useItemNum.insert_or_assign(id, 0);
    }
    // Assigned before Update, which can turn the flag off but never on.
    canClickExpItem = level != MaxLevel;
    Update();
}

void EquipmentUpgradeChoice::Clear() {
    for (auto& [id, count] : useItemNum) {
        count = 0;
    }
    canClickExpItem = LevelOf(table, baseExp) != MaxLevel;
    Update();
}

bool EquipmentUpgradeChoice::TryAdd(int32_t itemId, int64_t coins, int32_t owned) {
    auto chosen = useItemNum.find(itemId);
    if (!canClickExpItem || chosen == useItemNum.end()) {
        return false;
    }
    // Cost covers what is already chosen, so only the new item's price is added. With 3 chosen and
    // 3 owned the second test refuses, as 3 < 4.
    int64_t needed = int64_t{Cost()} + Worth(GameDefine::EquipmentExpItemCost(), itemId);
    if (coins < needed || owned < chosen->second + 1) {
        return false;
    }
    ++chosen->second;
    Update();
    return true;
}

int32_t EquipmentUpgradeChoice::PreviewExp() const {
    int32_t exp = baseExp;
    for (const auto& [id, count] : useItemNum) {
        exp += count * Worth(GameDefine::EquipmentExpItem(), id);
    }
    return exp;
}

int32_t EquipmentUpgradeChoice::Cost() const {
    int32_t cost = 0;
    for (const auto& [id, count] : useItemNum) {
        cost += count * Worth(GameDefine::EquipmentExpItemCost(), id);
    }
    return cost;
}

int32_t EquipmentUpgradeChoice::Total() const {
    int32_t total = 0;
    for (const auto& [id, count] : useItemNum) {
        total += count;
    }
    return total;
}

int32_t EquipmentUpgradeChoice::LevelOf(const std::map<int, int>& table, int32_t exp) {
    auto top = table.find(MaxLevel);
    if (top != table.end() && exp >= top->second) {
        return MaxLevel;
    }
    for (int k = 0; k < MaxLevel; ++k) {
        auto low = table.find(k);
        auto high = table.find(k + 1);
        // A level runs from its own entry up to, but not including, the next: with 100 at level 1
        // and 250 at level 2, 249 gives 1 and 250 gives 2.
        if (low != table.end() && high != table.end() && low->second <= exp && exp < high->second) {
            return k;
        }
    }
    return 0;
}

void EquipmentUpgradeChoice::Update() {
    auto top = table.find(MaxLevel);
    if (top != table.end() && PreviewExp() >= top->second) {
        canClickExpItem = false;
    }
}

} // namespace zorvan

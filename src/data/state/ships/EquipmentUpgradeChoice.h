#pragma once

#include "core/OrderedMap.h"

#include <cstdint>
#include <map>

namespace zorvan {

/// The experience items chosen in the equipment detail popup to raise one piece: counts per item (4301 to 4305,
/// in that order, zeros included), what they add, what they cost in coins, and whether another may be added.
class EquipmentUpgradeChoice {
public:
    /// Starts afresh for a piece of `exp` experience at `level` with the experience table `table` (level to the
    /// experience that reaches it, levels 0 to 10).
    void Reset(int32_t exp, int32_t level, std::map<int, int> table);
    /// Every count back to 0; items may be added again below the highest level.
    void Clear();
    /// Adds one of `itemId` when the coins cover every chosen item with it and the player owns one more than is
    /// chosen; false when refused.
    bool TryAdd(int32_t itemId, int64_t coins, int32_t owned);

    int32_t PreviewExp() const;
    int32_t Cost() const;
    int32_t Total() const;
    /// The level that `exp` reaches on `table`: 10 at or above its level-10 entry, else the highest level whose
    /// entry it reaches, 0 below every entry.
    static int32_t LevelOf(const std::map<int, int>& table, int32_t exp);

    OrderedMap<int32_t, int32_t> useItemNum;
    std::map<int, int> table;
    bool canClickExpItem = true;
    int32_t baseExp = 0;

private:
    /// Once the preview reaches the highest level no item is added until the choice is cleared.
    void Update();
};

} // namespace zorvan

/*
 * Looks up a sound effect's priority in a table indexed by the enum value.
 */
#include "battle/units/BattleSE.h"

#include <array>

namespace zorvan {

int SoundPriority(eBattleSEType se) {
    static constexpr std::array<int, 24> priorities{0, 2, 2, 1, 1, 1, 1, 2, 3, 2, 1, 1,
                                                    2, 1, 3, 1, 3, 3, 2, 3, 3, 3, 3, 3};
    auto value = static_cast<int32_t>(se);
    // The table ends at `Charge` (23), so `Roaring` (24) and later effects get 1.
    if (value < 0 || value >= static_cast<int32_t>(priorities.size())) {
        return 1;
    }
    return priorities[static_cast<size_t>(value)];
}

} // namespace zorvan

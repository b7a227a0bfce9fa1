#include "server/game/EquipmentService.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace zorvan {
namespace {

// The server pays out what the client shows before the breakdown: a wrong count here would leave the two apart.
TEST(EquipmentRules, BreakdownReturnsTheRarityItemAndHalfTheExperience) {
    using Items = std::vector<std::pair<int32_t, int32_t>>;
    struct Case {
        int32_t rarity;
        int32_t exp;
        std::vector<int32_t> counts; // 4301 to 4305
    };
    const Case cases[] = {
        {2, 930, {1, 1, 0, 1, 0}},  {1, 99, {1, 0, 0, 0, 0}},  {1, 100, {2, 0, 0, 0, 0}},
        {5, 3100, {1, 1, 1, 1, 2}}, {0, 100, {1, 0, 0, 0, 0}}, // a rarity outside the five adds no item of its own
    };
    for (const Case& c : cases) {
        Items expected;
        for (size_t i = 0; i < c.counts.size(); ++i) {
            expected.emplace_back(4301 + static_cast<int32_t>(i), c.counts[i]);
        }
        EXPECT_EQ(EquipmentRules::ReturnedItems(c.rarity, c.exp), expected) << c.rarity << " " << c.exp;
    }
}

} // namespace
} // namespace zorvan

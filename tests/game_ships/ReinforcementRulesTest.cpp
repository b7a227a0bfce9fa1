/*
 * Checks the rules for reinforcing a ship as plain functions, with tables of inputs and expected
 * results and no game state. Ship levels and layout rows are handed in as lambdas where a rule
 * needs them.
 */
#include "game/ships/ReinforcementRules.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace ReinforcementRules;

TEST(ReinforcementRulesTest, DependencyListsSkipWhatIsNoNumber) {
    struct Case {
        const char* text;
        std::vector<int32_t> positions;
    };
    // An entry that is no number is left out without ending the list, so "1,x,3" still yields 3. A
    // space before a number is accepted.
    for (const Case& c :
         std::vector<Case>{{"", {}}, {"   ", {}}, {"1,x,3", {1, 3}}, {"1, 2", {1, 2}}, {"4", {4}}, {",,", {}}}) {
        EXPECT_EQ(GetDepPositions(c.text), c.positions) << c.text;
    }
}

TEST(ReinforcementRulesTest, ADependencyOnAPositionTheLayoutLacksIsNeverMet) {
    // The layout has positions 1 to 3; position 1 stands at level 2, the others at 0.
    auto hasRow = [](int32_t position) { return position >= 1 && position <= 3; };
    // Answers 0 for position 4 as well, so the level alone would pass that position at a required
    // level of 0; it is hasRow that rules it out.
    auto levelAt = [](int32_t position) { return position == 1 ? 2 : 0; };
    struct Case {
        std::vector<int32_t> depPositions;
        int32_t depLevel;
        bool met;
    };
    // All listed positions must reach the level: {1, 2} at 1 fails because position 2 stands at 0,
    // although position 1 has 2. An empty list is met at any level.
    for (const Case& c : std::vector<Case>{{{}, 5, true},
                                           {{1}, 2, true},
                                           {{1}, 3, false},
                                           {{1, 2}, 1, false},
                                           {{2}, 0, true},
                                           // Even at level 0, as the server refuses it.
                                           {{4}, 0, false},
                                           {{1, 4}, 1, false}}) {
        EXPECT_EQ(DependenciesMet(c.depPositions, c.depLevel, hasRow, levelAt), c.met)
            << ::testing::PrintToString(c.depPositions) << " at " << c.depLevel;
    }
}

TEST(ReinforcementRulesTest, NodePositionsKeepOnlyPairsOfTwoNumbers) {
    // Each pair reads id, then position, and the map is keyed by position: "101:1" becomes 1 to
    // 101.
    EXPECT_EQ(NodePositions("101:1,102:2,x:3,104"), (std::map<int32_t, int32_t>{{1, 101}, {2, 102}}));
    // The first pair of a position counts.
    EXPECT_EQ(NodePositions("5:1,6:1,7:2:3"), (std::map<int32_t, int32_t>{{1, 5}}));
    EXPECT_TRUE(NodePositions("").empty());
}

TEST(ReinforcementRulesTest, LevelGatesHoldPositionsFourToNine) {
    struct Case {
        int32_t position;
        int32_t level;
        bool gated;
    };
    // The edges: position 5 opens at level 20 and position 8 at 40, while position 3 is free from
    // level 1.
    for (const Case& c : std::vector<Case>{{3, 1, false},
                                           {4, 19, true},
                                           {5, 19, true},
                                           {5, 20, false},
                                           {6, 20, false},
                                           {8, 39, true},
                                           {8, 40, false},
                                           {9, 20, true}}) {
        EXPECT_EQ(IsLevelGated(c.position, c.level), c.gated) << c.position << " at " << c.level;
    }
}

TEST(ReinforcementRulesTest, RateAndBarNeverDivideByZero) {
    // 53 of 100 reads 53, which a single-precision product would show as 52.
    EXPECT_EQ(RatePercent(53, 100), 53);
    EXPECT_EQ(RatePercent(29, 100), 29);
    EXPECT_EQ(RatePercent(1, 3), 33);
    EXPECT_EQ(RatePercent(0, 0), 0);
    EXPECT_EQ(RatePercent(5, 0), 0);
    // The share of the way between two bounds: (150 - 100) / (300 - 100) = 0.25. Equal bounds
    // leave no span to divide by and give a full bar.
    EXPECT_FLOAT_EQ(ExpFill(150, 100, 300), 0.25f);
    EXPECT_FLOAT_EQ(ExpFill(300, 300, 300), 1.0f);
}

} // namespace
} // namespace zorvan

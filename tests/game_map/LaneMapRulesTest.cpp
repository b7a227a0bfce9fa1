/*
 * Checks the lane map's arithmetic and label texts with literal inputs and outputs, without a
 * world, templates or saved state. Each test calls the free functions of LaneMapRules directly, so
 * the tests share nothing and can run in any order. The grid counts and the pace of the lines come
 * back in the scene tests of the lane map, so a change to either has to be made in both places.
 */
#include "game/map/LaneMapRules.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

using namespace LaneMapRules;

TEST(LaneMapRules, GridOfTheLayout) {
    // The counts fit lines a hundred apart with one at zero: 1050 holds 10 whole steps and so 11
    // columns, 720 holds 7 and so 8 rows.
    GridCounts grid = CountGrid({1050, 720});
    EXPECT_EQ(grid.columns, 11);
    EXPECT_EQ(grid.rows, 8);
    EXPECT_EQ(grid.plusRows, 3);
    EXPECT_EQ(grid.plusColumns, 5);
    // The screen's own grid: with a delta of 60 the third line of a 250-high grid lies outside it.
    EXPECT_TRUE(KeepsGridLine(1, 60, 250));
    EXPECT_FALSE(KeepsGridLine(2, 60, 250));
}

TEST(LaneMapRules, MovingTheMapStaysInsideTheScreen) {
    const glm::vec2 screen{1000, 800};
    struct Case {
        glm::vec2 map;
        glm::vec2 position;
        glm::vec2 delta;
        glm::vec2 expected;
    };
    for (const Case& c : {
             // The delta is subtracted, so -500 asks for x = 500. The map is 1200 - 1000 = 200
             // wider than the screen, which leaves 100 as the limit on either side.
             Case{{1200, 600}, {0, 0}, {-500, 0}, {100, 0}}, // dragged far right: held at half the overhang
             Case{{1200, 600}, {0, 0}, {500, 0}, {-100, 0}},
             Case{{1200, 600}, {0, 0}, {-40, 30}, {40, 0}},  // shorter than the screen: y stays 0
             Case{{900, 1000}, {0, 50}, {300, 10}, {0, 40}}, // narrower: x stays 0
         }) {
        EXPECT_EQ(MoveMap(c.position, c.delta, c.map, screen), c.expected) << c.map.x << "x" << c.map.y;
    }
    // At x = 30 the map's left edge lies 100 - 30 = 70 outside the screen, so the next line of a
    // hundred-wide grid shows 30 inside it.
    EXPECT_EQ(FirstGridOffset({1200, 600}, screen, {30, 0}), glm::vec2(30, 0)) << "s = 70";
    EXPECT_EQ(FirstGridOffset({1200, 600}, screen, {100, 0}), glm::vec2(0, 0)) << "on a line";
    EXPECT_EQ(FirstGridOffset({800, 600}, screen, {30, 0}), glm::vec2(0, 0));
}

TEST(LaneMapRules, OnlyThePathOfTheCurrentPointIsReachable) {
    Point current;
    current.Id = 5;
    // The piece that is no number is skipped without ending the parse: 8, which follows it, is
    // still reachable.
    current.Path = "7,x,8";
    EXPECT_TRUE(CanReach(5, &current, 5)) << "the point itself, to fight its battle again";
    EXPECT_TRUE(CanReach(5, &current, 7));
    EXPECT_TRUE(CanReach(5, &current, 8));
    EXPECT_FALSE(CanReach(5, &current, 9));
    EXPECT_FALSE(CanReach(5, nullptr, 7)) << "a current point without a row reaches nothing else";
    EXPECT_EQ(ActiveIds(5, &current), (std::vector<int32_t>{5, 7, 8}));
    EXPECT_EQ(ActiveIds(5, nullptr), (std::vector<int32_t>{5}));
}

TEST(LaneMapRules, DrawingTimes) {
    EXPECT_FLOAT_EQ(LineDuration({{0, 0}, {300, 0}}), 20.0f);
    // The length is summed over the segments, 100 + 200 = 300, so the bent line takes as long as
    // the straight one above: 300 / 15 = 20.
    EXPECT_FLOAT_EQ(LineDuration({{0, 0}, {0, 100}, {200, 100}}), 20.0f);
    EXPECT_FLOAT_EQ(LineDuration({{4, 4}, {4, 4}}), 0.0f);
    EXPECT_FLOAT_EQ(PointGroupDuration(10), 1.2f);
    // The flag takes 10000 off a map id but adds 1000000 to a point id.
    EXPECT_EQ(LayoutId(20101, true), 10101);
    EXPECT_EQ(LayoutId(10101, false), 10101);
    EXPECT_EQ(GeneratorId(120, true), 1000120);
    EXPECT_EQ(GeneratorId(120, false), 120);
}

TEST(LaneMapRules, ReviveBelowAFifth) {
    // The bound is exclusive: 1000 / 5 = 200, so 199 passes and 200 does not.
    EXPECT_TRUE(CanRevive(199, 1000));
    EXPECT_FALSE(CanRevive(200, 1000));
    EXPECT_TRUE(CanRevive(0, 1000));
    EXPECT_FALSE(CanRevive(0, 4)) << "a fifth of 4 rounds down to 0";
}

TEST(LaneMapRules, TextsOfTheStagePanels) {
    EXPECT_EQ(CostLabel(1401, 8, 3), "8") << "AP shows its number only";
    EXPECT_EQ(CostLabel(1601, 10, 10), "10 / <color=red>10</color>") << "just the cost is shown short";
    EXPECT_EQ(CostLabel(1601, 10, 11), "10 / <#00FFFF>11</color>");
    for (auto [level, text] : std::vector<std::pair<int, std::string>>{{0, "<color=red>0</color>"},
                                                                       {1, "<color=red>1</color>"},
                                                                       {3, "<#ffaf3c>3</color>"},
                                                                       {4, "<#00ffff>4</color>"}}) {
        EXPECT_EQ(ScoutingLabel(level), text);
    }
    EXPECT_EQ(AirSupremacyLabel(29), "<color=red>29</color>");
    EXPECT_EQ(AirSupremacyLabel(59), "<#ffaf3c>59</color>");
    EXPECT_EQ(AirSupremacyLabel(60), "<#00ffff>60</color>");
    EXPECT_FLOAT_EQ(AirSupremacyBarWidth(29), 58);
    EXPECT_FLOAT_EQ(AirSupremacyBarWidth(60), 120);

    // A difference of zero is treated like a lead: the own side keeps the plus sign and colour 4.
    AirEffect even = AirSupremacyEffect(0);
    EXPECT_EQ(even.own, "+ 0%");
    EXPECT_EQ(even.ownColor, 4);
    EXPECT_EQ(even.enemy, "- 0%");
    EXPECT_EQ(even.enemyColor, 5);
    AirEffect behind = AirSupremacyEffect(35 - 50);
    EXPECT_EQ(behind.own, "- 15%");
    EXPECT_EQ(behind.ownColor, 5);
    EXPECT_EQ(behind.enemy, "+ 15%");
    EXPECT_EQ(behind.enemyColor, 4);
}

TEST(LaneMapRules, DropsByRarity) {
    // The second field is the rarity and the highest goes first.
    std::vector<DropEntry> entries{{1, 2, 0}, {2, 5, 0}, {3, 2, 0}, {4, 5, 0}, {5, 1, 0}};
    SortByRarity(entries);
    std::vector<int32_t> order;
    for (const DropEntry& entry : entries) {
        order.push_back(entry.id);
    }
    EXPECT_EQ(order, (std::vector<int32_t>{2, 4, 1, 3, 5})) << "equal rarities keep their order";
    // Zero is dropped as no id, and the first occurrence decides the order.
    EXPECT_EQ(DistinctIds({7, 0, 7, 9, 0, 7}), (std::vector<int32_t>{7, 9}));
}

} // namespace
} // namespace zorvan

/*
 * Tests the calculations behind the battle result without building its screen. ShipExpCurve::Plan
 * turns an experience gain into bands, which ExpBarAnimation then plays on a recording bar;
 * UpperGroupHandler plans the player's levels and condition percentages; NewShipDrop picks the
 * ship to reveal. Most inputs are small hand-made tables, so expected values can be worked out
 * from the rows.
 */
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/ShipExpCurve.h"
#include "game/map/result/UpperGroupHandler.h"
#include "protocol/OrderedEntries.h"
#include "ui/animation/FilledBar.h"
#include "ui_animation/UIAnimationFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorvan {
namespace {

/// A bar that remembers every value it was given.
class RecordingBar : public FilledBar {
public:
    std::vector<float> values;
    void SetValue(float value) override { values.push_back(value); }
};

/// Levels 1 to 5 of 100 points each; level L spans (L - 1) × 100 to L × 100.
std::vector<std::shared_ptr<const ShipExp>> ShipLevels() {
    std::vector<std::shared_ptr<const ShipExp>> rows;
    // Rows go in from the highest level down, so a plan that relied on ascending order would fail.
    for (int level = 5; level >= 1; --level) {
        auto row = std::make_shared<ShipExp>();
        row->Id = row->Level = level;
        row->StartExp = (level - 1) * 100;
        row->EndExp = level * 100;
        rows.push_back(row);
    }
    return rows;
}

using ResultTest = UIAnimationFixture;

// The plate's bar runs through the planned bands; the level label must end on the new level, also when the top
// level is reached, and the bar then stays full.
TEST_F(ResultTest, ExperienceBarEndsOnTheNewLevel) {
    struct Case {
        GameDefine::ExpInfo info;
        size_t bands;
        float duration;
        float startFill;
        float lastFill;
    };
    // Take the second case: level 2 spans 100 to 200, so 150 starts at 0.5, and level 4 spans 300
    // to 400, so 330 ends at 0.3. The bar fills 0.5 + 1 + 0.3, which gives 1.8. The first case
    // fills just 0.3 yet expects 0.5, and a band at the top level adds no time.
    for (const Case& c : {
             Case{{1, 2, 150, 2, 180}, 1, 0.5f, 0.5f, 0.8f},  // no level gained: to the end of the level
             Case{{1, 2, 150, 4, 330}, 3, 1.8f, 0.5f, 0.3f},  // two levels gained
             Case{{1, 5, 450, 5, 480}, 0, 0.0f, 0.5f, -1.0f}, // at the top level already: nothing runs
             Case{{1, 4, 350, 5, 420}, 2, 0.5f, 0.5f, 1.0f},  // reaches the top level
             Case{{1, 3, 250, 5, 410}, 3, 1.5f, 0.5f, 1.0f},  // two levels up to the top
         }) {
        ShipExpCurve curve = ShipExpCurve::Plan(c.info, ShipLevels());
        SCOPED_TRACE(c.info.previousLevel * 1000 + c.info.currentLevel);
        EXPECT_EQ(curve.bands.size(), c.bands);
        EXPECT_NEAR(curve.duration, c.duration, 1e-5);
        EXPECT_FLOAT_EQ(curve.startFill, c.startFill);
        EXPECT_EQ(curve.isMaxLevel, c.info.currentLevel == 5);

        Object& object = world.CreateObject("Bar");
        auto& bar = object.AddComponent<RecordingBar>();
        int levelUps = 0;
        bool completed = false;
        // The animation is given 0.5 rather than the planned duration, which is checked above, so
        // running half a second is enough for each case.
        UIAnimationExtension::ExpBarAnimation(
            bar, c.info.previousExp, c.info.currentExp, 0.5f, curve.bands, curve.isMaxLevel, [&] { ++levelUps; },
            [&] { completed = true; });
        RunSeconds(0.5);
        EXPECT_TRUE(completed);
        EXPECT_EQ(c.info.previousLevel + levelUps, c.info.currentLevel);
        // A negative lastFill marks the case without bands, where no bar value is expected.
        // Completion must still be reported there.
        if (c.lastFill >= 0) {
            ASSERT_FALSE(bar.values.empty());
            EXPECT_NEAR(bar.values.back(), c.lastFill, 0.01);
        }
    }
}

TEST_F(ResultTest, EmptyLevelRangeCountsAsFull) {
    ShipExp row;
    // The span is zero, so a plain division would have no usable result.
    row.StartExp = row.EndExp = 300;
    EXPECT_FLOAT_EQ(ShipExpCurve::Fraction(row, 300), 1.0f);
}

TEST(ResultHead, PlayerLevelsAndConditions) {
    std::vector<std::shared_ptr<const Player>> rows;
    for (int level = 1; level <= 10; ++level) {
        auto row = std::make_shared<Player>();
        row->Id = row->Level = level;
        row->StartExp = (level - 1) * 1000;
        // Player rows end on the last point of their level, unlike the ship rows, whose end is the
        // next start. Level 5 is 4000 to 4999, hence the band end of 5000 and the + 1 in expNext,
        // which comes to 800. The start fill still divides by the row's own 999.
        row->EndExp = level * 1000 - 1;
        rows.push_back(row);
    }
    UpperGroupHandler::LevelRun run = UpperGroupHandler::PlanLevels(5, 4500, 7, 6200, rows);
    EXPECT_EQ(run.bands.size(), 3u); // levels 5, 6 and 7
    EXPECT_EQ(run.bands.front(), std::make_pair(4000, 5000));
    EXPECT_EQ(run.expNext, 6999 - 6200 + 1);
    EXPECT_FALSE(run.isLevelMax);
    EXPECT_NEAR(run.startFill, 500.0f / 999.0f, 1e-5);
    // Level 10 is the highest row, so nothing remains to be earned although 9500 is short of 9999.
    UpperGroupHandler::LevelRun top = UpperGroupHandler::PlanLevels(9, 8500, 10, 9500, rows);
    EXPECT_EQ(top.expNext, 0);
    EXPECT_TRUE(top.isLevelMax);

    struct Case {
        int homeHp;
        std::vector<int> hp;
        int base, afloat;
    };
    // The last value is the share of ships with any hp left, not their average: 1000000, 500000
    // and 1 count and 0 does not, giving 75. Two of three gives 66, rounded down, and an empty map
    // gives 100. The home value passes through unchanged, even when negative.
    for (const Case& c : {Case{100, {1000000, 500000, 0, 1}, 100, 75}, Case{37, {1000000, 0, 20}, 37, 66},
                          Case{-5, {0}, -5, 0}, Case{100, {}, 100, 100}}) {
        proto::BattleDetail detail;
        detail.set_homehp(c.homeHp);
        int key = 1;
        for (int hp : c.hp) {
            SetEntry(*detail.mutable_shiphpmap(), key++, hp);
        }
        std::array<int, 3> values = UpperGroupHandler::ConditionValues(detail);
        EXPECT_EQ(values[0], 100);
        EXPECT_EQ(values[1], c.base);
        EXPECT_EQ(values[2], c.afloat) << c.hp.size() << " ships";
    }
}

// Only the first ship among the drops is revealed, and only when it is new.
TEST(ResultDrops, OnlyTheFirstShipDropIsRevealed) {
    auto ship = [](int id, int shipItemId) {
        proto::ItemEntity entry;
        entry.set_type(static_cast<int32_t>(GameDefine::eAwardType::Ship));
        entry.set_id(id);
        entry.set_num(1);
        entry.set_shipitemid(shipItemId);
        entry.mutable_shipstatus()->set_shipid(id);
        return entry;
    };
    proto::ItemEntity item;
    item.set_type(static_cast<int32_t>(GameDefine::eAwardType::Item));
    item.set_id(1601);
    EXPECT_EQ(BattleResultScreen::NewShipDrop({item}), nullptr);
    // A named list outlives the pointer that the call returns, which is read below. The plain item
    // in front must be skipped.
    std::vector<proto::ItemEntity> fresh{item, ship(7, 0), ship(8, 0)};
    ASSERT_NE(BattleResultScreen::NewShipDrop(fresh), nullptr);
    EXPECT_EQ(BattleResultScreen::NewShipDrop(fresh)->id(), 7);
    // A nonzero shipitemid marks ship 7 as not new. Ship 8 is new but comes second, so nothing is
    // revealed.
    EXPECT_EQ(BattleResultScreen::NewShipDrop({ship(7, 3001), ship(8, 0)}), nullptr);
}

} // namespace
} // namespace zorvan

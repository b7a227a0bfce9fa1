/*
 * Checks the rules behind the admiral screens as plain function calls, without building a world or
 * a screen. Own fills an ItemWorkData by hand for the emblem and warehouse tests, which then
 * compare the ids that come out, order included. The inbox and arrow tests run tables of cases
 * chosen at the limits where the result changes.
 */
#include "game/admiral/EmblemRules.h"
#include "game/admiral/InboxText.h"
#include "game/admiral/ItemWareHouseScreen.h"
#include "game/admiral/ItemWarehouseGridAdapter.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// An item of the given type, whether the warehouse shows it, and a count.
void Own(ItemWorkData& items, int32_t id, int32_t type, bool officeShow, int32_t amount) {
    auto row = std::make_shared<Item>();
    row->Id = id;
    row->Type = type;
    row->OfficeShow = officeShow;
    // Writes straight to the dictionary, so a count of 0 still leaves an entry; an item once held
    // and now used up looks like this.
    items.itemDic[id] = std::make_shared<ItemWorkData::ItemData>(id, amount, row);
}

TEST(Emblems, TenAreChosenAndAnEleventhIsRefusedUntilOneComesOff) {
    std::vector<int32_t> chosen;
    // 9901 to 9910 are exactly ten ids, which fills the choice.
    for (int32_t id = 9901; id <= 9910; ++id) {
        EXPECT_EQ(EmblemRules::Toggle(chosen, id), EmblemRules::eToggle::Added);
    }
    // A refused toggle leaves the list as it was, still ten long.
    EXPECT_EQ(EmblemRules::Toggle(chosen, 9911), EmblemRules::eToggle::Full);
    EXPECT_EQ(chosen.size(), 10u);
    // Toggling a chosen id takes it off. That leaves nine, so 9911 now fits and goes to the end,
    // not into the gap.
    EXPECT_EQ(EmblemRules::Toggle(chosen, 9904), EmblemRules::eToggle::Removed);
    EXPECT_EQ(EmblemRules::Toggle(chosen, 9911), EmblemRules::eToggle::Added);
    EXPECT_EQ(chosen.back(), 9911);
    EXPECT_EQ(std::count(chosen.begin(), chosen.end(), 9904), 0);
}

TEST(Emblems, TheStripShowsTheSavedChoiceHighestFirst) {
    EXPECT_EQ(EmblemRules::StripOrder({7003, 7001, 7002}), (std::vector<int32_t>{7003, 7002, 7001}));
}

TEST(Emblems, OnlyOwnedEmblemsAreOfferedAndShown) {
    ItemWorkData items;
    Own(items, 1201, 1, true, 500);
    // Type 99 marks the emblems here. They are offered although the warehouse hides them, while
    // 1201 has another type and 7002 a count of 0.
    Own(items, 7001, 99, false, 1);
    Own(items, 7003, 99, false, 1);
    Own(items, 7002, 99, false, 0);
    std::vector<int32_t> offered;
    for (const auto& item : EmblemRules::OwnedEmblems(items)) {
        offered.push_back(item->id);
    }
    EXPECT_EQ(offered, (std::vector<int32_t>{7003, 7001}));
    // A friend's emblems that this player lacks, or no longer holds, stay off the strip.
    std::vector<int32_t> shown;
    // The order of the ids passed in is kept, so 7001 comes before 7003 here, whereas OwnedEmblems
    // sorts highest first.
    for (const auto& item : EmblemRules::OwnedOf(items, {7002, 7001, 7999, 7003})) {
        shown.push_back(item->id);
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{7001, 7003}));
}

TEST(Emblems, TheCardCountsTheExperienceStillNeeded) {
    // The upper bound still belongs to the level, so the next one needs 199 - 150 + 1 = 50 more.
    // The bar measures the way between the bounds: (150 - 100) / (199 - 100).
    EmblemRules::LevelProgress progress = EmblemRules::Progress(150, 100, 199);
    EXPECT_EQ(progress.needed, 50);
    EXPECT_FLOAT_EQ(progress.fill, 50.0f / 99.0f);
    // A level row whose bounds meet leaves the bar empty.
    EXPECT_EQ(EmblemRules::Progress(100, 100, 100).fill, 0.0f);
}

TEST(Inbox, TitlesLongerThanNineUnitsAreCut) {
    struct Case {
        std::string title;
        std::string shown;
    };
    // Seven letters and a wave make 7 + 2 = 9 units and fit. With eight letters the wave would
    // take units nine and ten, so it is dropped whole and eight letters remain.
    const Case cases[] = {
        {"", ""},
        {"白波沖の勝利報告で", "白波沖の勝利報告で"},
        {"白波沖の勝利報告です", "白波沖の勝利報告で..."},
        {"abcdefghij", "abcdefghi..."},
        // A character beyond the first 65536 counts two units, and is never split by the cut.
        {"abcdefg\U0001F30A", "abcdefg\U0001F30A"},
        {"abcdefgh\U0001F30A", "abcdefgh..."},
        {"abcdefg\U0001F30Aij", "abcdefg\U0001F30A..."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InboxText::Title(c.title), c.shown) << c.title;
    }
}

TEST(Inbox, ElapsedTimeReadsInItsLargestWholeUnit) {
    // The remainder is dropped, not rounded: 25 hours read as one day and 59:59 as 59 minutes.
    // Exactly 3600 seconds already count as an hour.
    const std::pair<int64_t, std::string> cases[] = {
        {25 * 3600, "1日 前"}, {59 * 60 + 59, "59分 前"}, {30, "30秒 前"}, {3600, "1時間 前"}, {0, "0秒 前"},
    };
    for (const auto& [seconds, shown] : cases) {
        EXPECT_EQ(InboxText::Elapsed(seconds), shown) << seconds;
    }
}

TEST(Inbox, TheSentDateIsTheUtcDay) {
    // 2026-12-29 23:30 UTC is already the 30th in Japan; the message shows the UTC day.
    EXPECT_EQ(InboxText::SentDate(1798587000), "2026/12/29");
}

TEST(Warehouse, ListsOwnedShownItemsInTableOrder) {
    ItemWorkData items;
    // Of the four rows, 1201 drops out for its count of 0 and 1601 because it is hidden; the other
    // two keep the order in which they were added.
    Own(items, 4301, 2, true, 3);
    Own(items, 1201, 1, true, 0);
    Own(items, 1601, 2, false, 9);
    Own(items, 1003, 1, true, 400);
    std::vector<int32_t> listed;
    for (const auto& item : ItemWareHouseScreen::Listed(items)) {
        listed.push_back(item->id);
    }
    EXPECT_EQ(listed, (std::vector<int32_t>{4301, 1003}));
}

TEST(Warehouse, ArrowsShowFromSixteenItemsByScrollPosition) {
    struct Case {
        size_t count;
        float position;
        bool left;
        bool right;
    };
    // Position 0 is the left end and 1 the right end; each arrow goes out at its own end, and with
    // 15 items both stay off wherever the scroll stands.
    const Case cases[] = {
        {15, 0.0f, false, false}, {15, 1.0f, false, false}, {16, 0.0f, false, true},
        {16, 1.0f, true, false},  {16, 0.5f, true, true},
    };
    for (const Case& c : cases) {
        ItemWarehouseGridAdapter::Arrows arrows = ItemWarehouseGridAdapter::ArrowsFor(c.count, c.position);
        EXPECT_EQ(arrows.left, c.left) << c.count << " at " << c.position;
        EXPECT_EQ(arrows.right, c.right) << c.count << " at " << c.position;
    }
}

} // namespace
} // namespace zorvan

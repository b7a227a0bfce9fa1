/*
 * Checks how a map of chapters and their stories becomes what the story book lists. Each test
 * fills a page through a chained builder, then passes it to functions that pick and order the
 * chapters, sort one chapter's stories and cut them into lines of two. These functions work on the
 * page alone, so no world, clock or saved data is set up.
 */
#include "game/story/StoryBookChapters.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

/// A page of chapters whose stories are open, read or closed as the cases say.
struct PageBuilder {
    OrderedMap<int32_t, StoryWorkData::Chapter> page;

    PageBuilder& Add(int32_t chapter, int32_t id, bool open, bool read = false) {
        auto row = std::make_shared<Story>();
        row->Id = id;
        row->ChapterId = chapter;
        row->ChapterName = "第" + std::to_string(chapter) + "章";
        auto data = std::make_shared<StoryWorkData::Data>();
        data->masterData = row;
        data->isOpen = open;
        data->isRead = read;
        page[chapter].try_emplace(id, data);
        return *this;
    }
};

TEST(StoryBook, ChaptersWithAnOpenStoryAreListedInOrderWithTheirNewMark) {
    PageBuilder book;
    // Chapter 2 is new because one of its two open stories is unread, chapter 3 has been read, and
    // chapter 1 has no open story and drops out.
    book.Add(2, 5, true, true).Add(2, 3, true, false).Add(1, 1, false).Add(3, 9, true, true);
    using Order = GameDefine::eOrderType;
    EXPECT_EQ(StoryBookChapters::List(book.page, Order::Asc), (std::vector<StoryChapterEntry>{{2, true}, {3, false}}));
    EXPECT_EQ(StoryBookChapters::List(book.page, Order::Desc), (std::vector<StoryChapterEntry>{{3, false}, {2, true}}));

    PageBuilder closed;
    closed.Add(1, 1, false).Add(1, 2, false);
    EXPECT_TRUE(StoryBookChapters::List(closed.page, Order::Asc).empty());
}

TEST(StoryBook, TheCharacterFilterMatchesTheShipTypeOfTheChapter) {
    PageBuilder book;
    book.Add(1, 12, true).Add(96, 13, true).Add(500, 14, true);
    auto typeOf = [](int32_t ship) { return ship == 1 ? 1 : ship == 96 ? 5 : 0; };
    using Order = GameDefine::eOrderType;
    EXPECT_EQ(StoryBookChapters::List(book.page, Order::Asc, 5, typeOf), (std::vector<StoryChapterEntry>{{96, true}}));
    // A filter of 0 lets every chapter through, whatever the type of its ship.
    EXPECT_EQ(StoryBookChapters::List(book.page, Order::Asc, 0, typeOf).size(), 3u);
    EXPECT_TRUE(StoryBookChapters::List(book.page, Order::Asc, 3, typeOf).empty()) << "a ship missing from the table";
}

TEST(StoryBook, AChapterShowsAllItsStoriesByIdTwoALine) {
    PageBuilder book;
    // Added as 5, 3, 4, so the order that comes out is the function's own work.
    book.Add(1, 5, true).Add(1, 3, true).Add(1, 4, false);
    const auto stories = StoryBookChapters::Stories(book.page.at(1));
    ASSERT_EQ(stories.size(), 3u);
    EXPECT_EQ(stories[0]->masterData->Id, 3);
    EXPECT_FALSE(stories[1]->isOpen) << "the closed one stays in place, locked";
    EXPECT_EQ(stories[2]->masterData->Id, 5);
    const auto lines = StoryBookChapters::Lines(stories);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].size(), 1u) << "the last line's second plate stays hidden";
}

} // namespace
} // namespace zorvan

/*
 * Runs lists and grids that keep objects just for the items in view, over a viewport of 400 by
 * 500. MakeList builds the scroll view, gives the list a factory for new items and a callback that
 * writes data into an item, and fills in the rows. The tests scroll, remove and resize, then
 * compare the holders in view with the data. The normalized position is 1 at the top of a vertical
 * list but 0 at the left of a horizontal one.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/GridView.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// A 400 by 500 viewport in the middle of a 1920 by 1080 canvas; items of 100 along the list.
struct VirtualListTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<std::string> data;
    int built = 0;

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
    }

    // Meant for one call in a test: a second would append its rows after the first list's in data,
    // while both lists read from index 0.
    template <typename List>
    List& MakeList(int count, bool horizontal = false) {
        Object& object = canvas->GetObject().CreateChild("List");
        object.AddComponent<RectTransform>().SetSizeDelta({400, 500});
        object.AddComponent<Image>();
        object.AddComponent<ClipRect>();
        scroll = &object.AddComponent<ScrollRect>();
        Object& content = object.CreateChild("Content");
        scroll->content = Ref<RectTransform>(&content.AddComponent<RectTransform>());
        scroll->horizontal = horizontal;
        scroll->vertical = !horizontal;
        List& list = object.AddComponent<List>();
        list.horizontal = horizontal;
        list.itemTemplate.factory = [this](Object& parent) {
            ++built;
            Object& item = parent.CreateChild("Item");
            item.AddComponent<RectTransform>().sizeDelta = {100, 100};
            item.AddComponent<Image>();
            return &item;
        };
        // The name stands for an item's contents, so Shown can tell which row a holder was last
        // bound to.
        list.onUpdateHolder = [this](ListHolder& holder) { holder.root->name = data[size_t(holder.itemIndex)]; };
        for (int i = 0; i < count; ++i) {
            data.push_back("row" + std::to_string(i));
        }
        // The rows come first because ResetItems binds the items in view, and the callback reads
        // data by index.
        list.ResetItems(count);
        return list;
    }

    static std::vector<std::string> Shown(VirtualList& list) {
        std::vector<std::string> names;
        for (ListHolder* holder : list.VisibleHolders()) {
            names.push_back(std::to_string(holder->itemIndex) + ":" + holder->root->name);
        }
        return names;
    }
};

TEST_F(VirtualListTest, OnlyItemsInViewHaveHoldersAsTheListScrolls) {
    ListView& list = MakeList<ListView>(2000);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"0:row0", "1:row1", "2:row2", "3:row3", "4:row4"}));
    EXPECT_FLOAT_EQ(list.ContentLength(), 200000);
    EXPECT_NEAR(list.NormalizedPosition(), 1, 1e-4) << "a vertical list starts at its top";

    list.ScrollTo(10);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"10:row10", "11:row11", "12:row12", "13:row13", "14:row14"}));
    list.ScrollTo(10, 0.25f); // item 10 a quarter of the way down the view: part of item 8 shows above it
    // 1000 - 125 puts the view's start at 875, inside item 8, and its end at 1375, inside item 13:
    // six items at once.
    EXPECT_EQ(list.VisibleHolders().front()->itemIndex, 8);
    EXPECT_LE(built, 7) << "holders are reused, not built per item";

    // Removing an item in view moves the later ones up and binds them again.
    list.ScrollTo(10);
    // The row leaves data before the list is told, since RemoveItem binds again at once: index 11
    // must already read row12.
    data.erase(data.begin() + 11);
    list.RemoveItem(11);
    EXPECT_EQ(list.ItemCount(), 1999);
    EXPECT_EQ(Shown(list), (std::vector<std::string>{"10:row10", "11:row12", "12:row13", "13:row14", "14:row15"}));

    // One item shrinks: those after it move up by the difference, and one more comes into view.
    list.SetItemSize(10, 20);
    EXPECT_FLOAT_EQ(list.ItemStart(11), 1020);
    EXPECT_FLOAT_EQ(list.HolderAt(10)->Rect()->Size().y, 20);
    glm::vec3 next[4], shrunk[4];
    list.HolderAt(11)->Rect()->WorldCorners(next);
    list.HolderAt(10)->Rect()->WorldCorners(shrunk);
    EXPECT_NEAR(next[2].y, shrunk[0].y, 0.01f) << "item 11 starts where item 10 now ends";
    EXPECT_EQ(list.VisibleHolders().back()->itemIndex, 15);

    list.ResetItems(0);
    EXPECT_TRUE(list.VisibleHolders().empty());
    EXPECT_EQ(list.HolderAt(0), nullptr);
}

TEST_F(VirtualListTest, ScrollingPastTheCountStopsAtTheEnd) {
    ListView& list = MakeList<ListView>(50);
    list.ScrollTo(5000);
    // 50 items make 5000 and the view shows 500, so 4500 is the furthest offset; index 5000 is cut
    // to it.
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 5000 - 500);
    EXPECT_EQ(list.VisibleHolders().back()->itemIndex, 49);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 1e-4) << "the bottom end";
    EXPECT_NEAR(list.ScrollbarSize(), 0.1f, 1e-4);

    // A smooth scroll to an index that keeps growing past the count, as an automatic carousel asks for.
    list.ScrollTo(0);
    int done = 0;
    list.SmoothScrollTo(60, 0.5f, [&] { ++done; });
    world.RunFrame();
    world.RunFrame();
    EXPECT_GT(list.ScrollOffset(), 0);
    EXPECT_LT(list.ScrollOffset(), 4500);
    // With the two frames before, 22 of 1/30 s pass, well over the half second asked for, and done
    // must still count one arrival.
    for (int i = 0; i < 20; ++i) {
        world.RunFrame();
    }
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(list.ScrollOffset(), 4500);
    list.SmoothScrollTo(61, 0, [&] { ++done; });
    EXPECT_EQ(done, 2) << "a scroll of no length arrives at once";

    // A drag cuts a smooth scroll short and is seen as dragging.
    list.SmoothScrollTo(0, 1, [&] { ++done; });
    world.RunFrame();
    input.PointerDown(0, {960, 540});
    input.PointerMove(0, {960, 560});
    input.PointerMove(0, {960, 600});
    EXPECT_TRUE(list.IsDragging());
    world.RunFrame();
    input.PointerUp(0, {960, 600});
    // 42 frames in total outlast the one second of the scroll, so its callback would have come by
    // now if the drag had not dropped it.
    for (int i = 0; i < 40; ++i) {
        world.RunFrame();
    }
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(list.IsDragging());
}

TEST_F(VirtualListTest, HorizontalGridFillsColumnsAndScrollsByThem) {
    GridView& grid = MakeList<GridView>(30, true);
    grid.cellSize = {100, 150};
    grid.spacing = {20, 10};
    // MakeList has already reset the grid with its default cells, so the new sizes need another
    // reset.
    grid.ResetItems(30);
    EXPECT_EQ(grid.CellsPerLine(), 3) << "three cells of 150 and two gaps of 10 fit a height of 500";
    // Columns of 100 and gaps of 20 in a width of 400: four columns show, the fourth in part.
    EXPECT_EQ(grid.VisibleHolders().size(), 12u);
    EXPECT_FLOAT_EQ(grid.ContentLength(), 10 * 120 - 20);
    EXPECT_NEAR(grid.NormalizedPosition(), 0, 1e-4) << "a horizontal grid starts at its left";

    grid.ScrollTo(13); // column 4
    // 13 / 3 is 4, and column 4 starts at 4 * 120. Its first cell is item 12, so that one leads
    // although 13 was asked for.
    EXPECT_FLOAT_EQ(grid.ScrollOffset(), 480);
    EXPECT_EQ(grid.VisibleHolders().front()->itemIndex, 12);
    RectTransform& cell = *grid.HolderAt(13)->Rect();
    EXPECT_FLOAT_EQ(cell.Size().x, 100);
    EXPECT_FLOAT_EQ(cell.Size().y, 150);

    grid.SetNormalizedPosition(1);
    EXPECT_EQ(grid.VisibleHolders().back()->itemIndex, 29);
    EXPECT_NEAR(grid.ScrollbarValue(), 1, 1e-4);
}

} // namespace
} // namespace zorvan

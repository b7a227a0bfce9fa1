/*
 * Exercises a list that shows its items page by page on a fixed set of ten plates, turned by
 * arrows, swipes or direct calls. UpdateList fills a page at once, while a page turn slides the
 * contents out, swaps the items and slides them in again with input held shut. Swipe length in
 * time is read from a device clock that the fixture owns and moves by hand, whereas the animations
 * run on frame time through Hold. The tests look at the plates, arrows, labels and input blocks at
 * chosen moments of a turn.
 */
#include "WidgetFixture.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/text/Label.h"
#include "framework/Utility.h"
#include "ui/widgets/CommonButton.h"
#include "ui/widgets/PaginationListHandler.h"

namespace zorvan {
namespace {

/// A plate that remembers the number it was given.
class NumberPlate : public Component {
public:
    int data = -1;
    // Kept apart from data so that a plate which received a number but was not redrawn can be told
    // from one that shows it.
    int drawn = -1;
    void SetData(const int& value, bool setUI) {
        data = value;
        if (setUI) {
            SetUI();
        }
    }
    void SetUI() { drawn = data; }
};

using NumberList = PaginationListHandler<int, NumberPlate>;

// The values equal their positions, so with ten per page, page p starts at (p - 1) * 10 and a
// wrong page is visible in the numbers themselves.
std::vector<int> Numbers(int count) {
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(i);
    }
    return numbers;
}

struct PagedListTest : testing::WidgetFixture {
    NumberList* list = nullptr;
    Kerzo::CommonButton* left = nullptr;
    Kerzo::CommonButton* right = nullptr;
    Label* page = nullptr;
    Label* pages = nullptr;
    RectTransform* contents = nullptr;
    CanvasGroup* group = nullptr;
    DateTime now = DateTime::FromUnixSeconds(1'800'000'000);

    void SetUp() override {
        WidgetFixture::SetUp();
        // The clock callback reads this fixture's now, which is why TearDown has to take it out
        // again.
        Utility::SetDeviceClock([this] { return now; });
        Object& root = AddBox("List", {0, 0}, {1200, 600});
        group = &root.AddComponent<CanvasGroup>();
        Object& box = root.CreateChild("Contents");
        contents = &box.AddComponent<RectTransform>();
        left = &AddBox("Left", {-700, 0}, {96, 96}).AddComponent<Kerzo::CommonButton>();
        right = &AddBox("Right", {700, 0}, {96, 96}).AddComponent<Kerzo::CommonButton>();
        page = &canvas->GetObject().CreateChild("Page").AddComponent<Label>();
        pages = &canvas->GetObject().CreateChild("Pages").AddComponent<Label>();
        page->raycastTarget = pages->raycastTarget = false;
        list = &root.AddComponent<NumberList>();
        list->_contents = Ref<RectTransform>(contents);
        list->_leftArrow = Ref<Kerzo::CommonButton>(left);
        list->_rightArrow = Ref<Kerzo::CommonButton>(right);
        list->_currentPageText = Ref<Label>(page);
        list->_maxPageText = Ref<Label>(pages);
        list->_canvasGroup = Ref<CanvasGroup>(group);
        list->_plateTemplate.factory = [](Object& parent) {
            Object& plate = parent.CreateChild("Plate");
            plate.AddComponent<RectTransform>();
            plate.AddComponent<NumberPlate>();
            return &plate;
        };
        // Init comes after every reference and the plate factory are set, since it works with
        // them. The 10 is the page size, and ten plates exist from then on, hidden ones included.
        list->Init(10, true);
    }
    void TearDown() override {
        // Removed before the fixture goes away; left in place, the callback would read now from a
        // destroyed object.
        Utility::SetDeviceClock({});
        WidgetFixture::TearDown();
    }

    /// What each plate shows: its number, or -1 while hidden.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (const Ref<NumberPlate>& plate : list->plateList) {
            // Hidden plates keep their last number, so the active state decides whether drawn or
            // -1 is reported.
            shown.push_back(plate->GetObject().ActiveSelf() ? plate->drawn : -1);
        }
        return shown;
    }
    bool Arrows(bool leftShown, bool rightShown) const {
        return left->GetObject().ActiveSelf() == leftShown && right->GetObject().ActiveSelf() == rightShown;
    }
    /// A drag that begins once the finger has moved 10 pixels, then goes `dx` further in `seconds`.
    void Swipe(float dx, double seconds) {
        // The first move of 10 pixels goes the same way as the swipe and starts the drag. For dx =
        // 100 the finger goes 0, 10, 110, and the distance that counts is the last 100.
        float start = dx < 0 ? -10.0f : 10.0f;
        input.PointerDown(0, Screen({0, 0}));
        input.PointerMove(0, Screen({start, 0}));
        // The clock moves between the start and the end of the drag, so 0.9 s is seen as 900 ms
        // although no frame runs.
        now = now + TimeSpan::FromMilliseconds(static_cast<int64_t>(seconds * 1000));
        input.PointerMove(0, Screen({start + dx, 0}));
        input.PointerUp(0, Screen({start + dx, 0}));
    }
};

TEST_F(PagedListTest, AnEmptyListIsOnePageWithNoArrows) {
    list->UpdateList({}, 1);
    EXPECT_EQ(list->_maxPageIndex, 1);
    EXPECT_TRUE(Arrows(false, false));
    // All ten plates stay in the list and are merely hidden, hence ten times -1, not an empty
    // vector.
    EXPECT_EQ(Shown(), std::vector<int>(10, -1));
    EXPECT_EQ(page->text, "1");
    EXPECT_EQ(pages->text, "1");
}

TEST_F(PagedListTest, PagesShowTheirItemsAndTheArrowsFollow) {
    list->UpdateList(Numbers(25), 3);
    EXPECT_EQ(list->_maxPageIndex, 3);
    EXPECT_EQ(pages->text, "3");
    // 25 items make three pages; the third starts at item 20 and has five left, so the other five
    // plates are hidden.
    EXPECT_EQ(Shown(), (std::vector<int>{20, 21, 22, 23, 24, -1, -1, -1, -1, -1}));
    EXPECT_TRUE(Arrows(true, false));
    list->UpdateList(Numbers(25), 1);
    EXPECT_EQ(Shown(), Numbers(10));
    EXPECT_TRUE(Arrows(false, true));
    // The page stays 1, but with fewer items the notification is forced, so the right arrow goes.
    list->UpdateList(Numbers(7), 1);
    EXPECT_TRUE(Arrows(false, false));
}

TEST_F(PagedListTest, APageTurnSlidesFadesAndBlocksInputForItsLength) {
    list->UpdateList(Numbers(25), 1);
    Frames();
    Tap({700, 0});
    EXPECT_EQ(list->_currentPageIndex.Value(), 2);
    EXPECT_EQ(page->text, "2") << "the label follows at once";
    EXPECT_EQ(Blocks(), 1);
    EXPECT_EQ(Shown(), Numbers(10)) << "the old page is still there while it leaves";
    // The checks follow the turn's course: at 0.1 s the old page is leaving, at 0.25 s the new
    // items are in place but still off centre, and by 0.45 s position, alpha and input are back to
    // normal.
    Hold(0.1);
    EXPECT_LT(contents->anchoredPosition.x, 0) << "next: the old page leaves to the left";
    EXPECT_LT(group->Alpha(), 1);
    // Both arrows are tried in mid-turn; accepting either one would move the index away from 2.
    Tap({700, 0});
    Tap({-700, 0});
    EXPECT_EQ(list->_currentPageIndex.Value(), 2) << "arrows are shut during the turn";
    Hold(0.15);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_GT(contents->anchoredPosition.x, 0) << "the new page comes in from the right";
    Hold(0.2);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FLOAT_EQ(contents->anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);

    list->NextPage();
    Hold(0.5);
    EXPECT_EQ(list->_currentPageIndex.Value(), 3);
    // Page 3 is the last. The block count is checked too, because a turn that started without
    // anywhere to go could leave input shut.
    list->NextPage();
    EXPECT_EQ(list->_currentPageIndex.Value(), 3);
    EXPECT_EQ(Blocks(), 0) << "past the last page nothing turns and nothing blocks";
    Hold(0.5);
    list->PreviousPage();
    Hold(0.1);
    EXPECT_GT(contents->anchoredPosition.x, 0) << "previous: the old page leaves to the right";
}

TEST_F(PagedListTest, AListDestroyedMidTurnGivesInputBack) {
    list->UpdateList(Numbers(25), 1);
    list->NextPage();
    Hold(0.1);
    // Without proof that the turn is holding input at this moment, the zero after the destruction
    // would say nothing.
    ASSERT_EQ(Blocks(), 1);
    world.Destroy(list->GetObject());
    Frames();
    EXPECT_EQ(Blocks(), 0);
    // Waiting past the normal end of the turn shows that nothing belonging to the destroyed list
    // changes the count later.
    Hold(0.5);
    EXPECT_EQ(Blocks(), 0);
}

TEST_F(PagedListTest, SwipesTurnTheWayTheFingerGoesWithinTheirThresholds) {
    struct Case {
        const char* name;
        float dx;
        double seconds;
        int page;
    };
    // Starting on page 2 of 3 leaves room both ways. The distance limit is inclusive, as 100
    // pixels turns and 99 does not; the time limit is not, as 0.9 s turns and exactly 1.0 s does
    // not.
    const Case cases[] = {
        {"right, 100 px in 0.9 s: next", 100, 0.9, 3},
        {"right, 99 px: nothing", 99, 0.5, 2},
        {"right, lasting 1.0 s: nothing", 300, 1.0, 2},
        {"left, 100 px: previous", -100, 0.2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->UpdateList(Numbers(25), 2);
        Swipe(c.dx, c.seconds);
        EXPECT_EQ(list->_currentPageIndex.Value(), c.page);
        // Half a second outlasts a page turn, so the next row does not start in the middle of one.
        Hold(0.5);
    }
    list->GetObject().SetActive(false);
    list->GetObject().SetActive(true);
    list->UpdateList(Numbers(25), 2);
    // This swipe is long and quick enough to turn the page, and enabling the list again does not
    // bring swiping back, so the page stays at 2.
    Swipe(300, 0.2);
    EXPECT_EQ(list->_currentPageIndex.Value(), 2) << "swipes end when the list is disabled";
}

TEST_F(PagedListTest, AFadedUpdateShowsPageOneBehindTheFade) {
    list->UpdateList(Numbers(25), 3);
    list->UpdateListWithFade(Numbers(12));
    EXPECT_EQ(Blocks(), 0) << "input stays open";
    // The swap falls between 0.05 s and 0.12 s, once the fade has covered the old page: first page
    // 3 is still current, then page 1 with the new items. By 0.24 s the list is fully visible
    // again. A page turn holds input, this update does not.
    Hold(0.05);
    EXPECT_EQ(list->_currentPageIndex.Value(), 3);
    Hold(0.07);
    EXPECT_EQ(list->_currentPageIndex.Value(), 1);
    EXPECT_EQ(Shown(), Numbers(10));
    Hold(0.12);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}

} // namespace
} // namespace zorvan

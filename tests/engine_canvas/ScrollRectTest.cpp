/*
 * Drives a scroll rect by wheel, drag and scrollbar and checks where its content ends up. Input
 * goes in through the EventSystem, and the tests read the content's anchoredPosition, the velocity
 * or the bar. Wheel steps, a press and a new bar value are expected to act at once, while
 * springing back and coasting need world frames to pass.
 */
#include "engine/canvas/ScrollRect.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

// A 400 by 500 view in the middle of the screen over a content 2000 high, scrolling up and down.
struct ScrollRectTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    EventSystem input{world};
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    const glm::vec2 centre{960, 540};

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>().SetScreenSize({1920, 1080});
        Object& view = root.CreateChild("View");
        view.AddComponent<RectTransform>().SetSizeDelta({400, 500});
        view.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->horizontal = false;
        content = &view.CreateChild("Content").AddComponent<RectTransform>();
        // Pinned by its top edge to the top of the view, the content has anchoredPosition.y equal
        // to the distance scrolled: 0 at the top, 2000 - 500 = 1500 at the bottom.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->SetSizeDelta({0, 2000});
        scroll->content = Ref<RectTransform>(content);
        world.RunFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.RunFrame();
        }
    }
};

TEST_F(ScrollRectTest, WheelScrollsAndClampedContentStopsAtItsEnds) {
    std::vector<float> reported;
    scroll->onValueChanged.AddListener([&](glm::vec2 position) { reported.push_back(position.y); });
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4) << "the top shows first";
    input.Scroll(centre, {0, -1}); // towards the player: what is below comes into view
    // One wheel step is 80 units, so the normalized position falls from 1 to 1 - 80 / 1500, about
    // 0.947.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 80);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0], 1 - 80.0f / 1500, 1e-4);

    scroll->movementType = ScrollRect::MovementType::Clamped;
    // 40 steps ask for 3200 units, more than twice the 1500 there are.
    input.Scroll(centre, {0, -40});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 1500);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0, 1e-4);
    input.Scroll(centre, {0, 40});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);

    scroll->SetNormalizedPosition(0.5f, 1);
    // The second argument picks the axis, 1 being the vertical one; half of 1500 is 750.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 750);
    EXPECT_NEAR(scroll->VisibleFraction(1), 0.25f, 1e-4);
}

TEST_F(ScrollRectTest, PulledPastTheTopItSpringsBackAndAFlickCoasts) {
    // Pulled 300 down at the top: it gives way less than the finger moved, then springs back.
    input.PointerDown(0, centre);
    for (int step = 1; step <= 10; ++step) {
        // Screen y grows downwards, so this pulls the content down and its anchoredPosition.y
        // below 0.
        input.PointerMove(0, centre + glm::vec2(0, 30 * step));
        world.RunFrame();
    }
    EXPECT_TRUE(scroll->IsDragging());
    EXPECT_LT(content->anchoredPosition.y, 0);
    EXPECT_GT(content->anchoredPosition.y, -200);
    input.PointerUp(0, centre + glm::vec2(0, 300));
    EXPECT_FALSE(scroll->IsDragging());
    Frames(30);
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);

    // A quick flick upwards goes on after the finger lifts, slows down and stops.
    input.PointerDown(0, centre);
    for (int step = 1; step <= 4; ++step) {
        input.PointerMove(0, centre - glm::vec2(0, 40 * step));
        world.RunFrame();
    }
    input.PointerUp(0, centre - glm::vec2(0, 160));
    // Read before more frames run, so that the movement measured below is from coasting alone.
    float released = content->anchoredPosition.y;
    Frames(3);
    EXPECT_GT(content->anchoredPosition.y, released + 50) << "it coasts";
    Frames(200);
    // Exact zero is wanted: the speed must drop to nothing, not just go on getting smaller.
    EXPECT_EQ(scroll->velocity, glm::vec2(0));
    float rest = content->anchoredPosition.y;
    Frames(5);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, rest);

    // A touch stops a coasting list where it is.
    scroll->velocity = {0, 3000};
    world.RunFrame();
    input.PointerDown(0, centre);
    // No frame runs between the press and this check, so the press itself must clear the speed.
    EXPECT_EQ(scroll->velocity, glm::vec2(0));
    input.PointerUp(0, centre);
}

TEST_F(ScrollRectTest, ScrollbarFollowsAndMovesTheContent) {
    Object& bar = scroll->GetObject().Parent()->CreateChild("Bar");
    bar.AddComponent<RectTransform>().SetSizeDelta({20, 500});
    Scrollbar& scrollbar = bar.AddComponent<Scrollbar>();
    scrollbar.direction = Scrollbar::Direction::BottomToTop;
    scroll->verticalScrollbar = Ref<Scrollbar>(&scrollbar);
    // The bar was handed over after the set-up frame, when the scroll rect was already enabled, so
    // it is switched off and on to start again with the bar in place.
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    world.RunFrame();
    EXPECT_NEAR(scrollbar.Size(), 0.25f, 1e-4);
    EXPECT_NEAR(scrollbar.Value(), 1, 1e-4) << "1 is the top";

    input.Scroll(centre, {0, -1});
    EXPECT_NEAR(scrollbar.Value(), 1 - 80.0f / 1500, 1e-4);
    scrollbar.SetValue(0);
    EXPECT_NEAR(content->anchoredPosition.y, 1500, 0.01f);
}

} // namespace
} // namespace zorvan

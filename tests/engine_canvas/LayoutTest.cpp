/*
 * Checks where layout components put and size widgets, on a canvas 1920 by 1080 units. SetUp makes
 * the canvas; a test hangs a panel on it, adds a layout component and reads back sizes and
 * corners. A direct Rebuild, a world frame or Apply brings the layout up to date, and one of them
 * must follow a changed setting before its result is read.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ContentSizeFitter.h"
#include "engine/canvas/GridLayoutGroup.h"
#include "engine/canvas/GrowToFit.h"
#include "engine/canvas/LayoutElement.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct LayoutTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Canvas* canvas = nullptr;

    void SetUp() override {
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->SetScreenSize({1920, 1080});
    }

    // The pivot is the top left corner, so a panel that a layout resizes grows to the right and
    // downwards from a fixed point.
    Object& Panel(glm::vec2 size) {
        Object& panel = canvas->GetObject().CreateChild("Panel");
        auto& rect = panel.AddComponent<RectTransform>();
        rect.pivot = {0, 1};
        rect.SetSizeDelta(size);
        return panel;
    }
    // A negative flexibleWidth, the default here, gives the child no part of the spare width: in
    // the row test such a child stays at 100 while 240 units are shared out.
    static RectTransform& Child(Object& parent, float preferredWidth, float flexibleWidth = -1) {
        Object& child = parent.CreateChild("Child");
        auto& rect = child.AddComponent<RectTransform>();
        auto& element = child.AddComponent<LayoutElement>();
        element.preferredWidth = preferredWidth;
        element.preferredHeight = 40;
        element.flexibleWidth = flexibleWidth;
        return rect;
    }
    // The child's left and top edges from its parent's top left corner.
    static glm::vec2 TopLeft(RectTransform& child) {
        // Corner 0 supplies the left edge and corner 2 the top. World y points up, so the child's
        // top is taken from the parent's to get a distance downwards.
        glm::vec3 corners[4], outer[4];
        child.WorldCorners(corners);
        child.GetObject().Parent()->GetComponent<RectTransform>()->WorldCorners(outer);
        return {corners[0].x - outer[0].x, outer[2].y - corners[2].y};
    }
};

TEST_F(LayoutTest, RowSharesWhatIsLeftByFlexibilityAndAligns) {
    Object& row = Panel({600, 100});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    // The first two numbers are the sides and the last two top and bottom: 600 - 20 leaves 580
    // across, 100 - 40 leaves 60 down.
    group.padding = {10, 10, 20, 20};
    group.spacing = 20;
    group.childAlignment = TextAnchor::MiddleLeft;
    RectTransform& fixed = Child(row, 100);
    RectTransform& wide = Child(row, 100, 3);
    RectTransform& narrow = Child(row, 100, 1);
    LayoutRebuilder::Rebuild(row);
    // 580 inside the padding, 40 of spacing, 300 preferred: 240 left over, shared 3 to 1.
    EXPECT_FLOAT_EQ(fixed.Size().x, 100);
    EXPECT_FLOAT_EQ(wide.Size().x, 280);
    EXPECT_FLOAT_EQ(narrow.Size().x, 160);
    EXPECT_NEAR(TopLeft(narrow).x, 10 + 100 + 20 + 280 + 20, 0.01f);
    EXPECT_NEAR(TopLeft(fixed).y, 30, 0.01f) << "40 high, centred in the 60 inside the padding";

    // Too little room: every child goes from its preferred size towards its minimum.
    row.GetComponent<RectTransform>()->SetSizeDelta({200, 100});
    LayoutRebuilder::Rebuild(row);
    EXPECT_FLOAT_EQ(fixed.Size().x + wide.Size().x + narrow.Size().x, 200 - 20 - 40);
}

TEST_F(LayoutTest, GridFillsRowsAndTheFitterTakesItsHeight) {
    Object& grid = Panel({400, 10});
    auto& group = grid.AddComponent<GridLayoutGroup>();
    group.padding = {8, 8, 8, 8};
    group.cellSize = {100, 50};
    group.spacing = {10, 10};
    group.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    group.constraintCount = 2;
    // The panel starts 10 high, less than one cell, so the 186 expected below has to come from the
    // fitter.
    grid.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) {
        auto& rect = grid.CreateChild("Cell").AddComponent<RectTransform>();
        cells.push_back(&rect);
    }
    world.RunFrame();
    EXPECT_NEAR(grid.GetComponent<RectTransform>()->Size().y, 8 + 3 * 50 + 2 * 10 + 8, 0.01f);
    // Index 3 is the second cell of the second row: one pitch of 100 + 10 across and one of 50 +
    // 10 down, from the padding of 8.
    EXPECT_NEAR(TopLeft(*cells[3]).x, 8 + 110, 0.01f);
    EXPECT_NEAR(TopLeft(*cells[3]).y, 8 + 60, 0.01f);
    EXPECT_NEAR(TopLeft(*cells[4]).y, 8 + 120, 0.01f);
    EXPECT_FLOAT_EQ(cells[4]->Size().x, 100);
}

TEST_F(LayoutTest, AGroupGrowsIntoATallerScreenButNeverShrinks) {
    Object& hub = canvas->GetObject().CreateChild("Hub");
    hub.AddComponent<RectTransform>().SetSizeDelta({624, 624});
    auto& grow = hub.AddComponent<GrowToFit>();
    // 456 reserved and 624 for the group make 1080, the height at which the scale is exactly 1.
    grow.reserved = {0, 456};
    grow.maxScale = 1.45f;
    struct Case {
        glm::ivec2 screen;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 1},      // 1080 tall: exactly the room
        {{1024, 768}, 1.45f},  // 1440 tall: 1.58 would fit, the cap holds
        {{1680, 720}, 1},      // wider, not taller
        {{1280, 1024}, 1.45f}, // 1536 tall
        {{800, 720}, 1.45f},   // 10:9, taller still
    };
    // One group goes through the cases in turn, from 1.45 back to 1 and up again, so a scale must
    // not build on the one before.
    for (const Case& c : cases) {
        canvas->SetScreenSize(c.screen);
        grow.Apply();
        EXPECT_FLOAT_EQ(hub.transform.LocalScale().x, c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(hub.transform.LocalScale().y, c.scale) << c.screen.x << "x" << c.screen.y;
    }
    grow.maxScale = 2;
    canvas->SetScreenSize({1024, 768});
    grow.Apply();
    EXPECT_FLOAT_EQ(hub.transform.LocalScale().x, (1440.0f - 456) / 624);
    // Less room than the group needs leaves it at its authored size: text never shrinks.
    grow.reserved = {0, 900};
    // 1440 - 900 leaves 540, a scale of about 0.87, which is raised to 1.
    grow.Apply();
    EXPECT_FLOAT_EQ(hub.transform.LocalScale().x, 1);
}

} // namespace
} // namespace zorvan

/*
 * Checks how a canvas scales to the screen, which graphic a pointer hits, and the order in which
 * pointer handlers are called. Pads placed on a canvas append their name and the event to one
 * shared list, and the tests compare that list as a whole, so order and missing calls count as
 * much as the calls themselves. Positions on the canvas start at its centre with y upwards, while
 * pointer positions are screen pixels from the top left with y downwards.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/EventSystem.h"
#include "engine/canvas/Graphic.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

// Shared by all pads and outliving each test, so `SetUp` clears it, as does a test before each new
// gesture.
std::vector<std::string> events;

// A graphic that can be hit but draws nothing. It handles presses, clicks, drags and drops, and
// logs each as "name.event", for example "plate.down".
class Pad : public Graphic,
            public PointerDownHandler,
            public PointerClickHandler,
            public BeginDragHandler,
            public DragHandler,
            public EndDragHandler,
            public DropHandler {
public:
    void Draw(const CanvasDraw&) override {}
    void OnPointerDown(PointerEvent&) override { events.push_back(Name() + ".down"); }
    void OnPointerClick(PointerEvent&) override { events.push_back(Name() + ".click"); }
    void OnBeginDrag(PointerEvent&) override { events.push_back(Name() + ".begin"); }
    void OnDrag(PointerEvent&) override { events.push_back(Name() + ".drag"); }
    void OnEndDrag(PointerEvent&) override { events.push_back(Name() + ".end"); }
    void OnDrop(PointerEvent&) override { events.push_back(Name() + ".drop"); }
};

/// A pad that also tells when a pointer comes over it and leaves it.
class HoverPad : public Pad, public PointerEnterHandler, public PointerExitHandler {
public:
    void OnPointerEnter(PointerEvent&) override { events.push_back(Name() + ".enter"); }
    void OnPointerExit(PointerEvent&) override { events.push_back(Name() + ".exit"); }
};

struct CanvasTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    // Takes the world, which in turn takes the clock, so these three members must stay in this
    // order.
    EventSystem input{world};
    Canvas* canvas = nullptr;

    void SetUp() override {
        events.clear();
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        // At this size one canvas unit is one pixel, and the canvas origin is pixel (960, 540).
        canvas->SetScreenSize({1920, 1080});
    }

    template <typename T = Pad>
    T& AddPad(Object& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
        Object& object = parent.CreateChild(name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return object.AddComponent<T>();
    }
};

TEST_F(CanvasTest, CanvasGrowsAlongTheLongerSide) {
    struct Case {
        glm::ivec2 screen;
        glm::vec2 size;
    };
    // The smaller of the two ratios to 1920 by 1080 sets the scale, and the other side grows. For
    // 1024 by 768 the ratios are 0.533 and 0.711, so the height becomes 768 / 0.533 = 1440. At
    // 3840 by 2160 both are 2 and the size stays as it is.
    for (Case c : {Case{{1920, 1080}, {1920, 1080}}, Case{{1024, 768}, {1920, 1440}}, Case{{2520, 1080}, {2520, 1080}},
                   Case{{3840, 2160}, {1920, 1080}}}) {
        canvas->SetScreenSize(c.screen);
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01) << c.screen.x << "x" << c.screen.y;
    }
    // A child stretched with a 48-unit margin follows the canvas.
    Object& panel = canvas->GetObject().CreateChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    rect.Stretch(48);
    canvas->SetScreenSize({1024, 768});
    // The margin is taken off at both ends, hence 2 * 48 = 96.
    EXPECT_NEAR(rect.Size().x, 1920 - 96, 0.01);
    EXPECT_NEAR(rect.Size().y, 1440 - 96, 0.01);
    // Anchored to the top-right corner with the pivot there, it stays at the corner.
    auto& corner = panel.CreateChild("Corner").AddComponent<RectTransform>();
    // With the pivot on the anchor the rectangle grows down and to the left, so its size does not
    // move this corner.
    corner.anchorMin = corner.anchorMax = corner.pivot = glm::vec2(1, 1);
    corner.SetSizeDelta({96, 96});
    glm::vec3 corners[4];
    corner.WorldCorners(corners);
    // Index 2 is the top-right corner. The panel's own margin puts it at (912, 672) from the
    // centre.
    EXPECT_NEAR(corners[2].x, 1920 / 2.0 - 48, 0.01);
    EXPECT_NEAR(corners[2].y, 1440 / 2.0 - 48, 0.01);
}

TEST_F(CanvasTest, TopmostGraphicTakesTheTapAndGroupsAndMasksStopIt) {
    Object& root = canvas->GetObject();
    AddPad(root, "back", {0, 0}, {800, 800});
    Pad& front = AddPad(root, "front", {0, 0}, {200, 200});
    glm::vec2 centre(960, 540);
    // Both pads cover the centre; the later sibling lies on top.
    EXPECT_EQ(input.Raycast(centre), &front.GetObject());

    front.GetObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
    EXPECT_EQ(input.Raycast(centre)->name, "back");

    Object& clipper = root.CreateChild("Clipper");
    clipper.AddComponent<RectTransform>().SetSizeDelta({100, 100});
    clipper.AddComponent<ClipRect>();
    AddPad(clipper, "clipped", {0, 0}, {600, 600});
    EXPECT_EQ(input.Raycast(centre)->name, "clipped");
    // 200 units to the right is inside the clipped pad, which reaches 300, but outside the clip,
    // which reaches 50. It is also beyond the front pad, so the hit falls to the back one, which
    // reaches 400.
    EXPECT_EQ(input.Raycast(centre + glm::vec2(200, 0))->name, "back") << "outside the mask";

    Object& overlay = world.CreateObject("Overlay");
    Canvas& top = overlay.AddComponent<Canvas>();
    // The order is compared before the place in the tree, so the small popup wins over everything
    // on the first canvas.
    top.sortingOrder = 10;
    top.SetScreenSize({1920, 1080});
    AddPad(overlay, "popup", {0, 0}, {50, 50});
    EXPECT_EQ(input.Raycast(centre)->name, "popup") << "the higher canvas order wins";
}

TEST_F(CanvasTest, ClickDragAndDropBeforeEndDrag) {
    Object& root = canvas->GetObject();
    AddPad(root, "plate", {-400, 0}, {200, 200});
    AddPad(root, "slot", {400, 0}, {200, 200});
    glm::vec2 plate(960 - 400, 540), slot(960 + 400, 540);

    input.PointerDown(0, plate);
    // A move of 5 pixels does not start a drag, so the release still counts as a click.
    input.PointerMove(0, plate + glm::vec2(5, 0));
    input.PointerUp(0, plate + glm::vec2(5, 0));
    EXPECT_EQ(events, (std::vector<std::string>{"plate.down", "plate.click"})) << "under the drag threshold";

    events.clear();
    input.PointerDown(0, plate);
    // This one move passes the threshold and yields both the begin and the first drag; the next
    // yields a drag only. The release then gives the drop before the end, and no click.
    input.PointerMove(0, plate + glm::vec2(400, 0));
    input.PointerMove(0, slot);
    input.PointerUp(0, slot);
    EXPECT_EQ(events, (std::vector<std::string>{"plate.down", "plate.begin", "plate.drag", "plate.drag", "slot.drop",
                                                "plate.end"}));

    // A drop target learns that the dragging finger came over it before the drop, and the plate that it left.
    events.clear();
    Object& root2 = world.CreateObject("Targets");
    root2.AddComponent<Canvas>().SetScreenSize({1920, 1080});
    AddPad<HoverPad>(root2, "target", {0, 300}, {200, 200});
    // 300 units up on the canvas is 300 pixels less on the screen, at y = 240.
    glm::vec2 target(960, 540 - 300);
    input.PointerDown(0, plate);
    input.PointerMove(0, target);
    input.PointerMove(0, plate);
    input.PointerMove(0, target);
    input.PointerUp(0, target);
    // Within one move the dragged pad hears its drag first, and then the pad under the finger
    // hears the enter or exit. The plate is a plain `Pad`, so its own hover changes leave no
    // entry.
    EXPECT_EQ(events,
              (std::vector<std::string>{"plate.down", "plate.begin", "plate.drag", "target.enter", "plate.drag",
                                        "target.exit", "plate.drag", "target.enter", "target.drop", "plate.end"}));

    events.clear();
    input.multiTouchEnabled = false;
    // Finger 0 stays down, so finger 1 arrives as a second touch and the slot hears nothing.
    input.PointerDown(0, plate);
    input.PointerDown(1, slot);
    EXPECT_EQ(events, (std::vector<std::string>{"plate.down"})) << "a second finger is ignored";
}

} // namespace
} // namespace zorvan

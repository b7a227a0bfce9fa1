/*
 * Draws widgets through the canvas collector and the GL renderer, then reads pixels back, so
 * layout, clipping and colour are checked together. A test builds objects under the fixture's
 * canvas, calls Draw once and samples the bitmap. The text context is shared by the suite and
 * built on the renderer's raw pointer, so it is made after the base suite setup and dropped before
 * the base teardown. World and canvas are new for each test.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ListView.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "engine/text/TextContext.h"
#include "engine_render/GlFixture.h"

#include <memory>

namespace zorvan::test {
namespace {

// Widgets on a 64 by 64 canvas whose units are pixels, drawn by the real renderer.
class WidgetDrawTest : public GlFixture {
protected:
    static void SetUpTestSuite() {
        GlFixture::SetUpTestSuite();
        auto fonts = FontSet::LoadDefault();
        ASSERT_TRUE(fonts);
        context = std::make_unique<TextContext>(*fonts, renderer.get());
    }
    static void TearDownTestSuite() {
        context.reset();
        GlFixture::TearDownTestSuite();
    }

    void SetUp() override {
        GlFixture::SetUp();
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->referenceResolution = {64, 64};
        canvas->SetScreenSize({64, 64});
    }

    // The clear to opaque black gives the tests a known background: a pixel that no widget covers
    // reads {0, 0, 0, 1}.
    Bitmap Draw() {
        DrawList list;
        CanvasRenderer::Collect(world, list);
        CameraView camera = CanvasRenderer::UiCamera(canvas->Size());
        camera.clear = ClearMode::Color;
        camera.clearColor = {0, 0, 0, 1};
        return DrawFrame(list, camera);
    }

    static std::unique_ptr<TextContext> context;
    ManualClock clock;
    World world{clock};
    Canvas* canvas = nullptr;
};

std::unique_ptr<TextContext> WidgetDrawTest::context;

TEST_F(WidgetDrawTest, LongTextInksOnlyInsideItsLabel) {
    Object& object = canvas->GetObject().CreateChild("Label");
    // Centred on the canvas, 40 by 20 leaves (64 - 40) / 2 = 12 at the left and (64 - 20) / 2 = 22
    // at the bottom.
    object.AddComponent<RectTransform>().SetSizeDelta({40, 20});
    Label& label = object.AddComponent<Label>();
    label.fontSize = 9;
    label.color = {1, 0, 0, 1};
    label.text = "第一艦隊は南方海域へ向けて出撃します。全艦抜錨せよ。";
    Bitmap frame = Draw();
    // The label covers x 12..52 and y 22..42 (from the bottom).
    int inside = 0, outside = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // The label's ink is pure red on black, so the red channel alone tells ink from
            // background; faint edge pixels are passed over.
            if (At(frame, x, y).r < 0.3f) {
                continue;
            }
            // One pixel of slack on each side, as the label's own pixels are x 12..51 and y
            // 22..41.
            bool in = x >= 11 && x <= 52 && y >= 21 && y <= 42;
            (in ? inside : outside)++;
        }
    }
    EXPECT_GT(inside, 40) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "no ink leaves the rectangle";
    EXPECT_TRUE(label.IsTruncated());
}

TEST_F(WidgetDrawTest, ScrolledListDrawsTheRowsInViewInsideItsMask) {
    // A 32 by 32 list in the middle, rows 8 high alternating red and green.
    Object& object = canvas->GetObject().CreateChild("List");
    object.AddComponent<RectTransform>().SetSizeDelta({32, 32});
    object.AddComponent<ClipRect>();
    auto& scroll = object.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.content = Ref<RectTransform>(&object.CreateChild("Content").AddComponent<RectTransform>());
    auto& list = object.AddComponent<ListView>();
    list.itemSize = 8;
    list.itemTemplate.factory = [](Object& parent) {
        Object& row = parent.CreateChild("Row");
        row.AddComponent<RectTransform>();
        row.AddComponent<Image>();
        return &row;
    };
    // The colour follows the item index and not the row object, so it stays right whichever row
    // object serves an item.
    list.onUpdateHolder = [](ListHolder& holder) {
        holder.root->GetComponent<Image>()->color = holder.itemIndex % 2 == 0 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1};
    };
    list.ResetItems(2000);
    // The view spans y 16..48, so row 1001 lies at 40..48 and row 1002 at 32..40. The samples at
    // 46 and 38 fall inside them, while 52 and 12 are 4 pixels outside the mask.
    list.ScrollTo(1001); // an odd row at the top: green, then red below it

    Bitmap frame = Draw();
    EXPECT_TRUE(Near(At(frame, 32, 46), {0, 1, 0, 1})) << "row 1001 at the top of the view";
    EXPECT_TRUE(Near(At(frame, 32, 38), {1, 0, 0, 1})) << "row 1002 under it";
    EXPECT_TRUE(Near(At(frame, 32, 52), {0, 0, 0, 1})) << "row 1000 is above the mask";
    EXPECT_TRUE(Near(At(frame, 32, 12), {0, 0, 0, 1})) << "rows below the view are not drawn";
}

} // namespace
} // namespace zorvan::test

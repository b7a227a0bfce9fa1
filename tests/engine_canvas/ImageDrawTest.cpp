/*
 * Draws small canvases with the real renderer and reads single pixels back to check draw order,
 * fading, filling, clipping and masking. Tests build a tree of flat coloured images, `Draw`
 * collects it into a fresh list and renders a frame, and `At` picks the pixels. One unit is one
 * pixel and the centre lies at 32, so an image of width w at the origin covers 32 - w/2 to 32 +
 * w/2.
 */
#include "GlFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasRenderer.h"
#include "engine/canvas/ClipRect.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ShapeMask.h"
#include "engine/scene/World.h"

namespace zorvan {
namespace {

// A 64 by 64 canvas (units are pixels) drawn by the real renderer.
struct ImageDrawTest : test::GlFixture {
    ManualClock clock;
    World world{clock};
    Canvas* canvas = nullptr;

    void SetUp() override {
        // The base fixture has its own set-up, which this override would otherwise replace.
        GlFixture::SetUp();
        Object& root = world.CreateObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        // Set to the screen's size, so the canvas is not scaled.
        canvas->referenceResolution = {64, 64};
        canvas->SetScreenSize({64, 64});
    }

    Image& AddImage(Object& parent, glm::vec2 position, glm::vec2 size, Color colour) {
        Object& object = parent.CreateChild("Image");
        Image& image = object.AddComponent<Image>();
        // `Rect()` can be used straight away, although no `RectTransform` was added by hand.
        image.Rect().SetSizeDelta(size);
        image.Rect().SetAnchoredPosition(position);
        image.color = colour;
        return image;
    }

    Bitmap Draw() {
        DrawList list;
        CanvasRenderer::Collect(world, list);
        CameraView camera = CanvasRenderer::UiCamera(canvas->Size());
        camera.clear = ClearMode::Color;
        // Opaque black, so a black pixel in a test means that nothing was drawn there.
        camera.clearColor = {0, 0, 0, 1};
        return DrawFrame(list, camera);
    }
};

TEST_F(ImageDrawTest, LaterSiblingsDrawOverEarlierOnesAndGroupsFade) {
    Object& root = canvas->GetObject();
    AddImage(root, {0, 0}, {40, 40}, {1, 0, 0, 1});
    Image& top = AddImage(root, {0, 0}, {10, 10}, {0, 0, 1, 1});
    Bitmap frame = Draw();
    EXPECT_TRUE(test::Near(At(frame, 32, 32), {0, 0, 1, 1}));
    // Pixel 47 lies in the red square, which spans 12 to 52, but outside the blue one, which spans
    // 27 to 37.
    EXPECT_TRUE(test::Near(At(frame, 32 + 15, 32), {1, 0, 0, 1}));
    EXPECT_TRUE(test::Near(At(frame, 2, 2), {0, 0, 0, 1}));

    top.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    frame = Draw();
    // Half of the blue over half of the red below it.
    EXPECT_TRUE(test::Near(At(frame, 32, 32), {0.5f, 0, 0.5f, 1}, 0.03f));
}

TEST_F(ImageDrawTest, FillAndClipCutThePicture) {
    Object& root = canvas->GetObject();
    Image& gauge = AddImage(root, {0, 0}, {40, 20}, {0, 1, 0, 1});
    gauge.type = Image::Type::Filled;
    gauge.fillMethod = Image::FillMethod::Horizontal;
    gauge.SetFillAmount(0.5f);
    Bitmap frame = Draw();
    // The gauge spans 12 to 52, and half of it filled from the left ends at 32: pixel 22 is
    // inside, pixel 42 is not.
    EXPECT_TRUE(test::Near(At(frame, 32 - 10, 32), {0, 1, 0, 1})) << "left half filled";
    EXPECT_TRUE(test::Near(At(frame, 32 + 10, 32), {0, 0, 0, 1})) << "right half empty";

    // Filled up again, so that the gauge can show at pixel 42 below.
    gauge.SetFillAmount(1);
    Object& window = root.CreateChild("Window");
    window.AddComponent<RectTransform>().SetSizeDelta({8, 8});
    window.AddComponent<ClipRect>();
    AddImage(window, {0, 0}, {60, 60}, {1, 1, 1, 1});
    frame = Draw();
    EXPECT_TRUE(test::Near(At(frame, 32, 32), {1, 1, 1, 1}));
    // The white image alone would reach from 2 to 62; the 8-unit window cuts it to 28 to 36.
    EXPECT_TRUE(test::Near(At(frame, 32 + 10, 32), {0, 1, 0, 1})) << "outside the clip the gauge shows";
}

TEST_F(ImageDrawTest, AShapeMaskShowsItsChildrenOnlyOverItsOwnPicture) {
    Object& root = canvas->GetObject();
    // The frame, a grey 16 by 16 square, holds a face far larger than itself.
    Image& frame = AddImage(root, {0, 0}, {16, 16}, {0.5f, 0.5f, 0.5f, 1});
    frame.GetObject().AddComponent<ShapeMask>();
    Image& face = AddImage(frame.GetObject(), {0, 0}, {60, 60}, {1, 0, 0, 1});
    // Lies at 8 to 16, wholly outside the frame's 24 to 40, so it would vanish if the mask were
    // still in force after the frame's children.
    AddImage(root, {-20, 0}, {8, 8}, {0, 0, 1, 1});
    Bitmap picture = Draw();
    EXPECT_TRUE(test::Near(At(picture, 32 - 4, 32), {1, 0, 0, 1})) << "inside the shape";
    EXPECT_TRUE(test::Near(At(picture, 32 + 20, 32), {0, 0, 0, 1})) << "outside it nothing of the face";
    EXPECT_TRUE(test::Near(At(picture, 32 - 20, 32), {0, 0, 1, 1})) << "a later sibling draws unmasked";

    // The frame's own picture is no longer shown, but it still lets its child through. The new
    // face colour proves that this pixel comes from the second drawing.
    frame.GetObject().GetComponent<ShapeMask>()->showShape = false;
    face.color = {0, 1, 0, 1};
    picture = Draw();
    EXPECT_TRUE(test::Near(At(picture, 32 - 4, 32), {0, 1, 0, 1}));
}

} // namespace
} // namespace zorvan

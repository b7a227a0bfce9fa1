/*
 * Checks the smaller interface parts on objects put together by hand: plates, hollow masks, the
 * web page's frame, the bottom bar, world canvases and backgrounds. Most parts act within the call
 * that drives them, so many checks follow with no frame in between, and a frame is run where a
 * component first has to start or follow a change. The start-up phase and the default screen size
 * are held outside the world, so the tests that change them set them back at the end.
 */
#include "UIFixture.h"
#include "engine/canvas/Image.h"
#include "framework/InitPhase.h"
#include "ui/BackgroundAdapter.h"
#include "ui/BasePlate.h"
#include "ui/BasePlateWithAnimation.h"
#include "ui/BaseUI.h"
#include "ui/CommonZazudavBottomBarController.h"
#include "ui/HollowMask.h"
#include "ui/SetImageAlphaHitTestMinimumThreshold.h"
#include "ui/WebViewController.h"
#include "ui/WorldCanvasCameraHelper.h"

namespace zorvan {
namespace {

struct AnimatedPlate : BasePlateWithAnimation<int> {
    void SetUI() override {}
};

// Counts the redraws, so a test can tell storing data from drawing it.
struct CountingPlate : BasePlate<int> {
    int drawn = 0;
    void SetUI() override { ++drawn; }
};

TEST_F(UIFixture, PlatesMasksAndHitThresholds) {
    Object& object = world.CreateObject("Plate");
    CountingPlate& plate = object.AddComponent<CountingPlate>();
    plate.SetData(7, false);
    plate.SetData(8, true);
    EXPECT_EQ(plate.data, 8);
    // Two calls but one drawing: the second argument decides whether SetData redraws.
    EXPECT_EQ(plate.drawn, 1);

    HollowMask& mask = object.AddComponent<HollowMask>();
    mask.SetAllMask();
    // All four edges meet in the middle, which leaves an opening of no size.
    EXPECT_EQ(mask.outPut, glm::vec4(0.5f));
    for (const char* edge : {"_Top", "_Left", "_Right", "_Bottom"}) {
        // The fallback of -1 can't be taken for a real edge, so a property that was never set
        // fails the check.
        EXPECT_FLOAT_EQ(mask.target->GetFloat(edge, -1), 0.5f) << edge;
    }
    mask.SetDefault();
    EXPECT_EQ(mask.outPut, glm::vec4(0, 1, 1, 0));
    EXPECT_FLOAT_EQ(mask.target->GetFloat("_Right", -1), 1);

    Image& image = object.AddComponent<Image>();
    object.AddComponent<SetImageAlphaHitTestMinimumThreshold>();
    // The threshold is applied when the component starts, which takes a frame.
    world.RunFrame();
    EXPECT_FLOAT_EQ(image.alphaHitTestMinimumThreshold, 0.1f);
}

// A page placed below the centre sits below it: y counts up, as on the canvas.
TEST_F(UIFixture, AWebPageTakesItsSizeAndItsOffsetFromTheCentre) {
    Object& object = world.CreateObject("View");
    Object& page = world.CreateObject("Page", &object);
    WebViewController& view = object.AddComponent<WebViewController>();
    view.webView = &page.AddComponent<RectTransform>();
    // The arguments are width, height and then the offset to the right and upwards, so -50 puts
    // the page 50 units below the centre.
    view.SetFrameSize(1280, 500, 30, -50);
    EXPECT_EQ(view.webView->sizeDelta, glm::vec2(1280, 500));
    EXPECT_EQ(view.webView->anchoredPosition, glm::vec2(30, -50));
}

TEST_F(UIFixture, APlateWithoutAnimationEndsAtOnce) {
    Object& object = world.CreateObject("Plate");
    AnimatedPlate& plate = object.AddComponent<AnimatedPlate>();
    bool finished = false;
    // With nothing to play the length is 0 and the callback runs inside the call, so code that
    // waits for it is not left hanging.
    EXPECT_EQ(plate.PlayReverseAnimation([&] { finished = true; }), 0);
    EXPECT_TRUE(finished);
    plate.PlayAnimation(); // nothing to play
    // An entry left here would block input for good, as no animation is there to end and remove
    // it.
    EXPECT_TRUE(flags.stack.empty());
}

TEST_F(UIFixture, BottomBarHidesUntilOpenedAndCoversOnlyWhileOpen) {
    Object& bar = world.CreateObject("BottomBar");
    bar.AddComponent<RectTransform>();
    Object& blocker = world.CreateObject("Blocker", &bar);
    blocker.SetActive(false);
    CommonZazudavBottomBarController& controller = bar.AddComponent<CommonZazudavBottomBarController>();
    // The bar hides itself on its first frame, though it was created active.
    world.RunFrame();
    EXPECT_FALSE(bar.ActiveSelf());
    controller.Open();
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_TRUE(blocker.ActiveSelf()); // no animation: at once
    controller.Close();
    EXPECT_FALSE(blocker.ActiveSelf());
    EXPECT_FALSE(bar.ActiveSelf());
}

// A world canvas made before the layer waits for the end of start-up; one made after it takes the camera at once.
TEST_F(UIFixture, AWorldCanvasTakesTheLayerCameraOnceStartUpHasFinished) {
    // Any phase before Final will do here; the early canvas has to meet a start-up that is still
    // going on.
    InitPhase::Set(eInitPhase::Phase1);
    auto worldCanvas = [&](const char* name) -> Canvas& {
        Object& object = world.CreateObject(name);
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.renderMode = Canvas::RenderMode::World;
        canvas.cameraLayer = 0;
        object.AddComponent<WorldCanvasCameraHelper>();
        return canvas;
    };
    Canvas& early = worldCanvas("Early");
    // The helper starts while there is no layer to take a camera from, so it has to wait.
    world.RunFrame();
    EXPECT_EQ(early.cameraLayer, 0);

    BaseUI& layer = Build<BaseUI>("BaseUI");
    world.RunFrame();
    Canvas* drawn = layer.GetObject().GetComponent<Canvas>();
    ASSERT_TRUE(drawn);
    // A number unlike the canvases' own 0, so that taking it over can be seen.
    drawn->cameraLayer = 7;
    InitPhase::Set(eInitPhase::Phase2);
    EXPECT_EQ(early.cameraLayer, 0);
    InitPhase::Set(eInitPhase::Final);
    // No frame is run after the phase changes, so the waiting helper is told by Set itself.
    EXPECT_EQ(early.cameraLayer, 7);

    Canvas& late = worldCanvas("Late");
    world.RunFrame();
    EXPECT_EQ(late.cameraLayer, 7);
    // The phase would otherwise stay at Final for the tests that follow.
    InitPhase::Set(eInitPhase::Phase0);
}

TEST_F(UIFixture, BackgroundCoversTheCanvasAtEveryShape) {
    struct Case {
        glm::ivec2 window;
        glm::vec2 picture;
        float scale;
    };
    // The canvas is 1920 by 1440 units at 4:3, 1920 by 1080 at 16:9 and 2520 by 1080 at 21:9.
    for (const Case& c : {Case{{1024, 768}, {1920, 1080}, 1440.0f / 1080}, Case{{1280, 720}, {1920, 1080}, 1},
                          Case{{1680, 720}, {1920, 1080}, 2520.0f / 1920}, Case{{1280, 720}, {2048, 540}, 2}}) {
        // Has to come before the canvas is created, which takes its size from this default.
        Canvas::SetDefaultScreenSize(c.window);
        Object& root = world.CreateObject("Canvas");
        root.AddComponent<Canvas>();
        Object& backdrop = world.CreateObject("Backdrop", &root);
        backdrop.AddComponent<RectTransform>().SetSizeDelta(c.picture);
        backdrop.AddComponent<BackgroundAdapter>();
        // The larger of the two ratios wins, so that no edge stays bare. The 2048 by 540 picture
        // on 1920 by 1080 needs 0.94 across and 2 upwards, and gets 2.
        EXPECT_FLOAT_EQ(backdrop.transform.LocalScale().x, c.scale) << c.window.x << "x" << c.window.y;
        EXPECT_EQ(backdrop.transform.LocalScale(), glm::vec3(backdrop.transform.LocalScale().x));
        // A resized window reshapes the canvas, and the backdrop follows within the frame.
        root.GetComponent<Canvas>()->SetScreenSize({1680, 720});
        world.RunFrame();
        // The resized canvas is 2520 by 1080, and the small allowance is for rounding. A picture
        // 1920 wide needs a scale of 1.3125 to reach across.
        EXPECT_GE(backdrop.transform.LocalScale().x * c.picture.x, 2520 - 0.01f);
        EXPECT_GE(backdrop.transform.LocalScale().y * c.picture.y, 1080 - 0.01f);
        world.Destroy(root);
    }
    Canvas::SetDefaultScreenSize({1920, 1080});
}

} // namespace
} // namespace zorvan

// The blinking caption and the connecting bar keep their periods.

#include "core/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/World.h"
#include "game/title/TapToStartAnimation.h"
#include "ui/animation/ConnectingAnim.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

struct TitleAnimation : ::testing::Test {
    // The order of these members matters: the world is built on the clock and the root object is
    // created in the world.
    ManualClock clock;
    World world{clock};
    Object& root = world.CreateObject("Title");

    void SetUp() override {
        Log::ResetErrorCount();
        world.time.targetFrameRate = 0;
        root.AddComponent<Canvas>();
        world.RunFrame();
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged"; }

    /// Runs frames of 10 ms for `seconds`.
    void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. 0.29 * 100, for example, comes out just below
        // 29, and the cast alone would run 28 frames.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5); ++i) {
            clock.Advance(0.01);
            world.RunFrame();
        }
    }
};

TEST_F(TitleAnimation, TheCaptionBlinksOncePerSecond) {
    Object& caption = world.CreateObject("Caption", &root);
    caption.AddComponent<RectTransform>();
    Image& image = caption.AddComponent<Image>();
    // The object is inactive while the component is added, so `target` is already set when the
    // animation first becomes active.
    caption.SetActive(false);
    auto& blink = caption.AddComponent<TapToStartAnimation>();
    blink.target = Ref<Graphic>(&image);
    caption.SetActive(true);
    Run(0.5);
    EXPECT_NEAR(image.color.a, 0, 0.05) << "faded out after one duration";
    Run(0.5);
    EXPECT_NEAR(image.color.a, 1, 0.05) << "back in after two";
    // At 1.25 s the third fade is half done, so alpha is near 0.5. A 10 ms frame moves it by 0.02,
    // and the tolerances leave room for two or three frames.
    Run(0.25);
    EXPECT_NEAR(image.color.a, 0.5, 0.06) << "and on again, linearly";

    caption.SetActive(false);
    float kept = image.color.a;
    Run(0.3);
    EXPECT_FLOAT_EQ(image.color.a, kept) << "disabled, it stops";
}

TEST_F(TitleAnimation, TheConnectingBarGrowsHoldsAndJumpsBack) {
    Object& bar = world.CreateObject("Bar", &root);
    RectTransform& rect = bar.AddComponent<RectTransform>();
    bar.SetActive(false);
    bar.AddComponent<ConnectingAnim>();
    bar.SetActive(true);
    // No frame has run since activation, so the start size has to be set by activation itself.
    EXPECT_EQ(rect.sizeDelta, ConnectingAnim::StartSize);
    Run(1.0);
    EXPECT_NEAR(rect.sizeDelta.x, 400, 0.5);
    Run(0.25);
    EXPECT_NEAR(rect.sizeDelta.x, 400, 0.5) << "holding";
    // This reaches 1.55 s. The bar still held 400 at 1.25 s, so a width below 370 shows that it
    // jumped back in between; the height stays 51 throughout.
    Run(0.3);
    EXPECT_LT(rect.sizeDelta.x, 370) << "back near 356 and growing again";
    EXPECT_EQ(rect.sizeDelta.y, 51);
}

} // namespace
} // namespace zorvan

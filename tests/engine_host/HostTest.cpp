/*
 * Runs a whole host, one Step per frame, and checks what it drew and how its clock and quitting
 * behave. The drawing tests build a scene, ask for a screenshot, step once and read pixels back
 * from the saved file; the request must come before the step whose frame is to be saved.
 */
#include "engine/host/Host.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"
#include "engine/render/components/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace zorvan {
namespace {

TEST(Host, DrawsCanvasesHeadlessAndSavesTheFrame) {
    auto host = Host::Create({.width = 320, .height = 180, .headless = true, .manualClock = true});
    ASSERT_TRUE(host);
    World& world = host->GetWorld();
    Object& root = world.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    EXPECT_EQ(canvas.ScreenSize(), host->ScreenSize()) << "a new canvas fits the window it is born in";
    Image& panel = root.CreateChild("Panel").AddComponent<Image>();
    // The canvas spans 1920 by 1080 units over 320 by 180 pixels, so the panel covers the middle
    // 160 by 90 and pixel (2, 2) lies outside it.
    panel.Rect().SetSizeDelta({960, 540});
    panel.color = Color::Hex(0xFFAF3CFF);

    std::string path = (std::filesystem::temp_directory_path() / "zorvan-host-test.png").string();
    bool written = false;
    // The callback sets a local flag and has to run within the Step below, as the flag is checked
    // right after it.
    host->RequestScreenshot(path, [&](bool ok) { written = ok; });
    ASSERT_TRUE(host->Step());
    ASSERT_TRUE(written);
    auto frame = Bitmap::Load(path);
    // Removed before the load is checked, because a failed ASSERT leaves the test at once and
    // would leave the file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(frame);
    Color centre = frame->At(frame->width / 2, frame->height / 2);
    Color corner = frame->At(2, 2);
    EXPECT_NEAR(centre.r, 1.0, 0.02);
    EXPECT_NEAR(centre.g, 0xAF / 255.0, 0.02);
    EXPECT_NEAR(corner.r, host->clearColor.r, 0.02) << "outside the panel the backdrop colour shows";
}

TEST(Host, WorldCamerasDrawWorldGraphicsUnderTheCanvases) {
    auto host = Host::Create({.width = 160, .height = 90, .headless = true, .manualClock = true});
    ASSERT_TRUE(host);
    World& world = host->GetWorld();
    Object& eye = world.CreateObject("Main Camera");
    Camera& camera = eye.AddComponent<Camera>();
    camera.backgroundColor = Color::Hex(0x0B3558FF);
    eye.transform.SetPosition({0, 0, -10}); // looking along +z at the origin
    Object& ship = world.CreateObject("Ship");
    SpriteRenderer& sprite = ship.AddComponent<SpriteRenderer>();
    sprite.size = {2, 2};
    sprite.color = Color::Hex(0xD7FFD2FF);

    std::string path = (std::filesystem::temp_directory_path() / "zorvan-host-world.png").string();
    host->RequestScreenshot(path);
    ASSERT_TRUE(host->Step());
    auto frame = Bitmap::Load(path);
    std::remove(path.c_str());
    ASSERT_TRUE(frame);
    Color centre = frame->At(frame->width / 2, frame->height / 2);
    Color edge = frame->At(2, frame->height / 2);
    // Green tells the two apart: 0xFF in the sprite against 0x35, about 0.21, in the backdrop.
    EXPECT_NEAR(centre.g, 1.0, 0.02);
    EXPECT_NEAR(edge.b, 0x58 / 255.0, 0.02) << "the camera's backdrop";
    glm::vec2 onScreen = camera.WorldToScreen({0, 0, 0}, host->ScreenSize());
    EXPECT_NEAR(onScreen.x, 80, 0.5);
    EXPECT_NEAR(onScreen.y, 45, 0.5);
}

TEST(Host, TheManualClockAdvancesOneFrameAtATime) {
    auto host = Host::Create({.nullRenderer = true, .manualClock = true});
    ASSERT_TRUE(host);
    // The first step runs at time 0, so 31 steps advance the clock 30 times by 1/30 s.
    for (int i = 0; i < 31; ++i) {
        ASSERT_TRUE(host->Step());
    }
    EXPECT_NEAR(host->GetWorld().time.time, 1.0, 1e-9);
    host->GetWorld().Quit();
    EXPECT_FALSE(host->Step());
}

} // namespace
} // namespace zorvan

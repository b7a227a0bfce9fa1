#include "battle/view/BattleStage.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

TEST(CameraFit, NarrowScreensKeepTheWidthOfTheDesignedFrame) {
    // A camera designed with 30 degrees on 16:9.
    const float fovFactor = std::tan(30.0f * 0.5f * 0.017453292f) * (16.0f / 9.0f);
    struct Case {
        float aspect;
        float fieldOfView;
    };
    for (const Case& c : {Case{16.0f / 9.0f, 30.0f}, Case{4.0f / 3.0f, 39.32f}, Case{16.0f / 10.0f, 33.16f},
                          Case{21.0f / 9.0f, 30.0f}}) {
        EXPECT_NEAR(BattleStage::FittedFieldOfView(fovFactor, c.aspect), c.fieldOfView, 0.01f) << c.aspect;
    }
}

// The stage is made dark: the black is opaque, the battle's and the interface's cameras are off and the sky's
// draws nothing; the start gives the sky its layers back and switches the two on. The designed view is taken when
// the stage is made, so a later fit keeps it.
TEST(CameraFit, TheStageOpensDarkAndTheStartShowsTheWorld) {
    ManualClock clock;
    World world{clock};
    Object& root = world.CreateObject("Battle");
    root.SetActive(false);
    auto camera = [&](const char* name) -> Camera& { return world.CreateObject(name, &root).AddComponent<Camera>(); };
    Camera& main = camera("MainCamera");
    main.fieldOfView = 30;
    Camera& sky = camera("BGCamera");
    sky.cullingMask = 256;
    Camera& ui = camera("UICamera");
    Image& black = world.CreateObject("Black", &root).AddComponent<Image>();
    black.color = Color{0, 0, 0, 0};
    BattleStage& stage = root.AddComponent<BattleStage>();
    stage.MainCamera = &main;
    stage.BGCamera = &sky;
    stage.UICamera = &ui;
    stage.UIMask = &black;
    root.SetActive(true);
    EXPECT_EQ(black.color.a, 1.0f);
    EXPECT_FALSE(main.Enabled());
    EXPECT_FALSE(ui.Enabled());
    EXPECT_EQ(sky.cullingMask, 0u);
    const float fitted = main.fieldOfView;
    main.fieldOfView = 90;
    stage.FitCameras(nullptr);
    EXPECT_FLOAT_EQ(main.fieldOfView, fitted) << "the view designed in the scene holds";
    stage.ShowWorld();
    EXPECT_TRUE(main.Enabled());
    EXPECT_TRUE(ui.Enabled());
    EXPECT_EQ(sky.cullingMask, 256u);
}

} // namespace
} // namespace zorvan

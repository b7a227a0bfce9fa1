/*
 * Checks that the battle's graphic settings reach the device and the camera, and that the device
 * gets its old values back afterwards. The global graphics device is replaced by one that reads
 * and writes plain values, and the settings live in a temporary preference file. A test sets a
 * mode, applies it through a config on a camera object, reads the result, then destroys the object
 * and runs a frame to see the values restored.
 */
#include "EffectsFixture.h"
#include "battle/view/effects/BattleGraphicConfig.h"
#include "data/state/title/PlayerSettingPersistentData.h"
#include "engine/render/components/Camera.h"

#include <filesystem>

namespace zorvan {
namespace {

using Mode = PlayerSettingPersistentData::eScreenResolutionMode;

/// A device whose screen, sleep timeout and tier are plain values.
struct FakeDevice {
    glm::ivec2 screen{0};
    int sleep = 30;
    int tier = 1;
};

class GraphicConfig : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        kept = GraphicsDevice::Current();
        // The functions capture this fixture, so they must not stay in the global device after it
        // is gone; TearDown puts the kept device back.
        GraphicsDevice::Current() = GraphicsDevice{
            [this] { return device.sleep; },  [this](int v) { device.sleep = v; },
            [this] { return device.screen; }, [this](glm::ivec2 v) { device.screen = v; },
            [this] { return device.tier; },   [this](int v) { device.tier = v; },
        };
        // The process id keeps test processes that run side by side from sharing one file.
        file = std::filesystem::temp_directory_path() / ("zorvan-graphic-config-" + std::to_string(::getpid()));
        store = std::make_unique<PreferenceStore>(PreferenceStore::OpenPlain(file));
        settings = std::make_unique<PlayerSettingPersistentData>(*store);
    }
    void TearDown() override {
        GraphicsDevice::Current() = kept;
        // The settings were built on a reference to the store, so they go first, and the file is
        // removed only after both.
        settings.reset();
        store.reset();
        // With an error code, remove reports a failure instead of throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        EffectsFixture::TearDown();
    }

    /// A battle camera with the scene's post-processing, and its config.
    BattleGraphicConfig& Config() {
        Object& camera = world.CreateObject("MainCamera");
        camera.AddComponent<Camera>();
        return camera.AddComponent<BattleGraphicConfig>();
    }

    FakeDevice device;
    GraphicsDevice kept;
    std::filesystem::path file;
    std::unique_ptr<PreferenceStore> store;
    std::unique_ptr<PlayerSettingPersistentData> settings;
};

TEST_F(GraphicConfig, TheResolutionComesDownToItsLinesKeepingTheShape) {
    struct Case {
        glm::ivec2 screen;
        Mode mode;
        glm::ivec2 rendered;
    };
    // The mode sets a limit on the height and the width follows in proportion. Low brings 1440
    // lines to 720, a factor of 0.5, so 2960 becomes 1480; High brings them to 1080, a factor of
    // 0.75, giving 2220. Custom leaves the screen alone, and a 720-line screen is not enlarged to
    // reach 1080.
    for (Case c : {Case{{2960, 1440}, Mode::Low, {1480, 720}}, Case{{2960, 1440}, Mode::High, {2220, 1080}},
                   Case{{2960, 1440}, Mode::Custom, {2960, 1440}}, Case{{1280, 720}, Mode::High, {1280, 720}}}) {
        device.screen = c.screen;
        settings->screenResolutionMode = c.mode;
        Object* owner = nullptr;
        {
            BattleGraphicConfig& config = Config();
            owner = &config.GetObject();
            config.Apply(*settings);
            EXPECT_EQ(device.screen, c.rendered) << c.screen.x << "x" << c.screen.y << " mode " << int(c.mode);
        }
        world.Destroy(*owner);
        // The frame after Destroy lets the removal finish, and with it the restoring of the
        // screen.
        Render();
        EXPECT_EQ(device.screen, c.screen) << "the screen is back after the battle";
    }
}

TEST_F(GraphicConfig, TheGraphicModeChoosesThePostEffectsAndBloomRaisesTheTier) {
    // The fixture sets this to 0; 30 gives the config a rate to raise and to put back.
    world.time.targetFrameRate = 30;
    for (auto mode : {PlayerSettingPersistentData::eBattleGraphicMode::Standard,
                      PlayerSettingPersistentData::eBattleGraphicMode::High,
                      PlayerSettingPersistentData::eBattleGraphicMode::Ultra}) {
        settings->battleGraphicMode(mode);
        settings->battleHighFps = mode == PlayerSettingPersistentData::eBattleGraphicMode::Ultra;
        BattleGraphicConfig& config = Config();
        Object& owner = config.GetObject();
        config.Apply(*settings);
        const PostEffects& post = owner.GetComponent<Camera>()->post;
        // The expected effects are read from the settings themselves, so the test does not fix
        // which mode turns on which effect, only that the camera agrees.
        EXPECT_EQ(post.bloom.has_value(), settings->battleBloom);
        EXPECT_EQ(post.colorGrading.has_value(), settings->battleColorGrading);
        // Bloom raises the tier from the device's 1 to 2; without it the tier stays.
        EXPECT_EQ(device.tier, settings->battleBloom ? 2 : 1);
        EXPECT_EQ(world.time.targetFrameRate, settings->battleHighFps ? 60 : 30);
        world.Destroy(owner);
        Render();
        EXPECT_EQ(device.tier, 1);
        EXPECT_EQ(world.time.targetFrameRate, 30);
    }
}

} // namespace
} // namespace zorvan

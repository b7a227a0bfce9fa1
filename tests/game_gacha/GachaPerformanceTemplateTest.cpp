/*
 * Checks that ending the ship gacha performance wipes the last picture from its looping background
 * players. The screen is built from the scene templates without clips, so the test paints the
 * textures itself, ends the screen and then looks for zero in each byte.
 */
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoTexture.h"
#include "game/gacha/GachaTypes.h"
#include "game/gacha/ShipGachaPerformanceScreen.h"
#include "game/shop/ShopTypes.h"
#include "game/title/TitleTypes.h"
#include "shell/ShellTypes.h"
#include "support/SceneTemplates.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zorvan {
namespace {

/// The performance screens built from the game's templates, with no clips.
class GachaPerformanceTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        // The component types are registered before any template is instantiated, as the screen is
        // later looked up by its type on the built object.
        TypeRegistry& registry = TypeRegistry::Instance();
        RegisterInterfaceTypes(registry);
        RegisterShellTypes(registry);
        RegisterTitleTypes(registry);
        RegisterShopTypes(registry);
        RegisterGachaTypes(registry);
        templates.Provide<SpriteSource>(&pictures);
        ASSERT_TRUE(AddSceneFiles(templates, {"UI.xml", "UIItems.xml", "Title.xml", "Shop.xml", "Gacha.xml"}));
        world.time.targetFrameRate = 0;
    }

    template <typename T>
    T& Build(const char* name) {
        Object* built = templates.Instantiate(world, name);
        T* screen = built ? built->GetComponent<T>() : nullptr;
        EXPECT_TRUE(screen) << name;
        return *screen;
    }
    /// Gives a player a picture left from an earlier clip.
    static void Paint(const Ref<VideoPlayer>& player) {
        ASSERT_TRUE(player);
        player->targetTexture = std::make_shared<VideoTexture>();
        // Four pixels of four bytes make the 16, all at 255, so any byte that is not cleared shows
        // up.
        player->targetTexture->Replace(2, 2, std::vector<uint8_t>(16, 255));
    }
    static bool Clear(const Ref<VideoPlayer>& player) {
        const std::vector<uint8_t>& pixels = player->targetTexture->Pixels();
        return std::all_of(pixels.begin(), pixels.end(), [](uint8_t value) { return value == 0; });
    }
    AnyPicture pictures;
    TemplateLibrary templates{TypeRegistry::Instance()};
    testing::FakeSceneFlags flags;
    ManualClock clock;
    World world{clock};
};

// The ship performance leaves its three backgrounds clear, so that no frame of this draw shows on the next one.
TEST_F(GachaPerformanceTemplate, TheShipPerformanceLeavesItsBackgroundsClear) {
    auto& ship = Build<ShipGachaPerformanceScreen>("Screens/ResearchCenter/ShipGachaPerformance");
    // Points at the screen's own members, so the players painted before the end are the ones
    // checked after it.
    const Ref<VideoPlayer>* loops[] = {&ship.backgroundVideoPlayerBlueLoop, &ship.backgroundVideoPlayerPurpleLoop,
                                       &ship.backgroundVideoPlayerGoldLoop};
    for (const Ref<VideoPlayer>* loop : loops) {
        Paint(*loop);
    }
    // No frame runs after this call, so the clearing has to happen inside it.
    ship.EndScreen({}, false);
    for (const Ref<VideoPlayer>* loop : loops) {
        EXPECT_TRUE(Clear(*loop));
    }
}

} // namespace
} // namespace zorvan

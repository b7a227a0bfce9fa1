#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/equipment/EquipmentItemButton.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <vector>

namespace zorvan {
namespace {

/// One item button in a world at 30 frames a second on a manual clock, counting when it fires.
struct ItemButton : ::testing::Test {
    ManualClock clock;
    World world{clock};
    testing::FakeSceneFlags flags;
    EquipmentItemButton* button = nullptr;
    std::vector<double> fired;
    PointerEvent event;

    void SetUp() override {
        button = &world.CreateObject("Item").AddComponent<EquipmentItemButton>();
        button->itemId = 4301;
        button->onClick = [this](int32_t) { fired.push_back(world.time.realtimeSinceStartup); };
        world.RunFrame();
    }
    /// The world paces itself: each frame moves the manual clock on by a thirtieth.
    void Run(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 30 + 0.5); ++frame) {
            world.RunFrame();
        }
    }
};

TEST_F(ItemButton, AHoldFiresAfterHalfASecondThenEveryTenthAndItsReleaseAddsNone) {
    double start = world.time.realtimeSinceStartup;
    button->OnPointerDown(event);
    Run(0.4);
    EXPECT_TRUE(fired.empty());
    Run(0.5);
    ASSERT_GE(fired.size(), 4u) << "at 0.5, 0.6, 0.7, 0.8 (and 0.9) s";
    ASSERT_LE(fired.size(), 5u);
    size_t held = fired.size();
    // Within a frame of the due time.
    EXPECT_NEAR(fired[0] - start, 0.5, 0.034);
    EXPECT_NEAR(fired[3] - fired[2], 0.1, 0.034);
    button->OnPointerUp(event);
    button->OnPointerClick(event);
    Run(0.5);
    EXPECT_EQ(fired.size(), held) << "the release of a held button is no tap";
}

TEST_F(ItemButton, ATapFiresOnceAndOnlyWhileInputIsOpen) {
    button->OnPointerDown(event);
    Run(0.1);
    button->OnPointerUp(event);
    button->OnPointerClick(event);
    EXPECT_EQ(fired.size(), 1u);
    flags.animating = true;
    button->OnPointerDown(event);
    button->OnPointerUp(event);
    button->OnPointerClick(event);
    Run(1);
    EXPECT_EQ(fired.size(), 1u);
}

} // namespace
} // namespace zorvan

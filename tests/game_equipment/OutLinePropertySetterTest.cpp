/*
 * Drives the setter on an object that also carries an Image and reads the outline colour back from
 * that image's material. The two tests differ in when the material arrives: before the setter's
 * first frame, or after a Set that had nothing to write to.
 */
#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/equipment/EquipOutLinePropertySetter.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorvan {
namespace {

constexpr Color White{1, 1, 1, 1};
constexpr Color Gold{1, 0.8f, 0.2f, 1};

glm::vec4 Outline(const Material& material) {
    // No colour here has a negative part, so a result of -1 means the property was never written.
    return material.GetVector(EquipOutLinePropertySetter::OutlineColor, glm::vec4(-1));
}

struct OutLine : ::testing::Test {
    ManualClock clock;
    World world{clock};
    Object& picture = world.CreateObject("Picture");
    Image& image = picture.AddComponent<Image>();
    EquipOutLinePropertySetter* setter = nullptr;

    void Add() {
        setter = &picture.AddComponent<EquipOutLinePropertySetter>();
        setter->rarityColor = {White, Gold};
        world.RunFrame();
    }
};

TEST_F(OutLine, SetWritesTheColourAtTheIndexIntoTheImagesMaterial) {
    image.material = std::make_shared<Material>();
    Add();
    setter->colorIndex = 1;
    setter->Set();
    EXPECT_EQ(Outline(*image.material), Gold.Vec4());
    setter->colorIndex = 0;
    setter->Set();
    EXPECT_EQ(Outline(*image.material), White.Vec4());
}

TEST_F(OutLine, AMaterialGivenAfterTheStartIsTakenOnTheNextSetAndABadIndexWritesNothing) {
    Add();
    setter->Set();
    EXPECT_EQ(setter->target, nullptr);
    image.material = std::make_shared<Material>();
    // With two colours the valid indices are 0 and 1; at 2, Set still takes up the material but
    // writes no colour.
    setter->colorIndex = 2;
    setter->Set();
    EXPECT_EQ(setter->target, image.material);
    EXPECT_EQ(Outline(*image.material), glm::vec4(-1)) << "no third colour";
    setter->colorIndex = 1;
    setter->Set();
    EXPECT_EQ(Outline(*image.material), Gold.Vec4());
}

} // namespace
} // namespace zorvan

/*
 * Checks small parts that templates carry to place, turn or blink an object. The test class
 * registers the battle view types and adds the templates, Make builds one under the effects root,
 * and the tests render frames and compare transforms or colours. Between them they cover when each
 * part acts: on every frame, on being enabled, or on request.
 */
#include "EffectsFixture.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/UnitVisualFollower.h"
#include "battle/view/effects/ResourceIconHandler.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"

#include <gtest/gtest.h>

namespace zorvan {

namespace {

constexpr const char* Templates = R"(<Templates>
  <Template name="Keeper"><Object name="Keeper"><TransformKeeper LocalPos="0,0.25,0" SetLocalPosY="true"/></Object></Template>
  <Template name="Drift"><Object name="Drift"><WaterEffectMover/></Object></Template>
  <Template name="Facing"><Object name="Facing"><FaceToCamera/></Object></Template>
  <Template name="Follower"><Object name="Follower"><UnitVisualFollower/></Object></Template>
</Templates>)";

/// The little parts that battle view templates carry.
class SmallViewParts : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // Comes before the templates are added, because their XML names these types as elements.
        RegisterBattleViewTypes(TypeRegistry::Instance());
        AddTemplates(Templates);
    }
    // Dereferences the result at once, so the name must be one from the templates above.
    Object& Make(const char* name) { return *templates.Instantiate(world, name, &effects); }
    // Angles are compared as plain numbers too, so 0 and 360 degrees would count as different.
    static bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; }
};

TEST_F(SmallViewParts, AKeeperPinsOnlyItsChosenAxisAndADriftRunsWithTheClock) {
    Object& keeper = Make("Keeper");
    keeper.transform.SetLocalPosition({2, 5, 3});
    Render();
    EXPECT_TRUE(Near(keeper.transform.LocalPosition(), {2, 0.25f, 3}));
    // A second move shows that the pin is renewed while x and z stay free; one set just at the
    // start would leave y at 4.
    keeper.transform.SetLocalPosition({-1, 4, 7});
    Render();
    EXPECT_TRUE(Near(keeper.transform.LocalPosition(), {-1, 0.25f, 7}));

    Object& drift = Make("Drift");
    drift.transform.SetPosition({1, 0, 2});
    // Thirty renders make one second, so x goes from 1 to 0.5. One step is about 0.017, which the
    // tolerance just covers.
    Renders(30);
    EXPECT_NEAR(drift.transform.Position().x, 0.5f, 0.02f) << "half a unit a second toward the player's side";
    EXPECT_FLOAT_EQ(drift.transform.Position().z, 2);
}

TEST_F(SmallViewParts, AFacingPartTurnsToTheCameraEachTimeItIsEnabled) {
    // The camera has to exist before the facing part is made, since that part copies its angles on
    // being enabled, without waiting for a render.
    Object& eye = world.CreateObject("Camera");
    eye.AddComponent<Camera>();
    eye.transform.SetLocalEulerAngles({30, 0, 0});
    Object& facing = Make("Facing");
    EXPECT_TRUE(Near(facing.transform.LocalEulerAngles(), {30, 0, 0}));
    eye.transform.SetLocalEulerAngles({40, 10, 0});
    Render();
    EXPECT_TRUE(Near(facing.transform.LocalEulerAngles(), {30, 0, 0})) << "once per enabling";
    facing.SetActive(false);
    facing.SetActive(true);
    EXPECT_TRUE(Near(facing.transform.LocalEulerAngles(), {40, 10, 0}));
}

TEST_F(SmallViewParts, AFollowerOfAUnitWithoutAViewStaysPut) {
    Object& follower = Make("Follower");
    follower.transform.SetPosition({1, 2, 3});
    // Without a unit there is nothing to follow, and the position set by hand must survive the
    // frames.
    follower.GetComponent<UnitVisualFollower>()->SetTarget(nullptr, "Body");
    Renders(3);
    EXPECT_TRUE(Near(follower.transform.Position(), {1, 2, 3}));
}

TEST_F(SmallViewParts, AResourceIconStopsAtFullOpacityKeepingItsColour) {
    std::vector<Diagnostic> errors;
    auto clip = AnimClip::Read(R"(<Clip name="blink"><Curve property="Graphic.color.a" keys="0,1; 0.5,0.2"/></Clip>)",
                               "blink.clip", errors);
    ASSERT_NE(clip, nullptr);
    Object& icon = world.CreateObject("Icon");
    auto& image = icon.AddComponent<Image>();
    image.color = {1, 0.5f, 0.25f, 1};
    auto& player = icon.AddComponent<ClipPlayer>();
    player.clip = clip;
    // Keeps the clip from starting by itself, so that the handler alone starts and stops it.
    player.playOnStart = false;
    auto& handler = icon.AddComponent<ResourceIconHandler>();
    handler.image = Ref<Image>(&image);
    Render();
    handler.Play();
    // Six renders are 0.2 s, well inside the fade from 1 to 0.2 that takes half a second.
    Renders(6);
    ASSERT_TRUE(player.IsPlaying());
    EXPECT_LT(image.color.a, 1);
    handler.Stop();
    EXPECT_FALSE(player.IsPlaying());
    // Ending the clip alone would leave the icon half faded. Stop must also set alpha back to 1
    // and leave red, green and blue as they were.
    EXPECT_EQ(image.color, (Color{1, 0.5f, 0.25f, 1}));
}

} // namespace

} // namespace zorvan

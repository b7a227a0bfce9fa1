/*
 * Checks that the parts which displace objects on screen stay within their limits and end where
 * they should: random offsets, the wobble, the camera shake and the missile. Each test builds
 * objects in the fixture's world, steps time with Frames for battle frames and Render or Renders
 * for drawn ones, then reads the transforms. The shake finds its camera through the shared
 * BattleViewContext, while missiles come from the pool and go back to it.
 */
#include "EffectsFixture.h"
#include "battle/view/effects/AxisMask.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/MissileVisual.h"
#include "battle/view/effects/RandomOffsetMover.h"

namespace zorvan {
namespace {

class Motions : public EffectsFixture {};

TEST_F(Motions, RandomOffsetsStayOnTheirAxesWithinTheirLengths) {
    // The mask wins over the minimum length: with no axis to spread on, a length of at least 1
    // still gives zero.
    EXPECT_EQ(AxisMaskClass::Range(AxisMask::None, 1, 2), glm::vec3(0));
    for (int i = 0; i < 200; ++i) {
        glm::vec3 up = AxisMaskClass::Range(AxisMask::Y, 0, 0.1f);
        EXPECT_EQ(up.x, 0);
        EXPECT_EQ(up.z, 0);
        EXPECT_LE(std::fabs(up.y), 0.1f + 1e-6f);
        glm::vec3 flat = AxisMaskClass::Range(AxisMask::XZ, 0.25f, 0.3f);
        EXPECT_EQ(flat.y, 0);
        // The limits hold for the whole vector, not for its components: (0.2, 0, 0.2) passes with
        // a length of about 0.283.
        EXPECT_GE(glm::length(flat), 0.25f - 1e-5f);
        EXPECT_LE(glm::length(flat), 0.3f + 1e-5f);
    }
}

TEST_F(Motions, AWobbleWithoutAxesOrRadiusLeavesItsObjectWhereItRests) {
    Session();
    for (auto [radius, axes] : {std::pair{0.0f, true}, {0.2f, false}}) {
        Object& object = world.CreateObject("Wobble");
        object.transform.SetLocalPosition({1, 2, 3});
        auto& mover = object.AddComponent<RandomOffsetMover>();
        mover.radius = radius;
        mover.x = mover.y = mover.z = axes;
        Render();
        Frames(1);
        Renders(30);
        EXPECT_EQ(object.transform.LocalPosition(), glm::vec3(1, 2, 3));
    }
    // The counterpart with a real radius; without it a mover that did nothing would pass. The
    // object starts at the origin, so its position is the offset itself.
    Object& object = world.CreateObject("Wobble");
    auto& mover = object.AddComponent<RandomOffsetMover>();
    mover.radius = 0.1f;
    mover.speed = 1;
    Render();
    Frames(1);
    Renders(30);
    EXPECT_GT(glm::length(object.transform.LocalPosition()), 0);
    EXPECT_LE(glm::length(object.transform.LocalPosition()), 0.1f + 1e-5f);
}

TEST_F(Motions, AWeakerShakeNeverCutsAStrongerOneShortAndTheCameraComesHome) {
    Object& camera = world.CreateObject("BGCamera");
    camera.transform.SetLocalPosition({0, 1, -5});
    BattleViewContext::Current().BGCamera = Ref<Object>(&camera);
    auto& shake = world.CreateObject("Hud").AddComponent<CameraShake>();
    shake.shakeParams = {{0.2f, {0.1f, 0.1f, 0}, 10}, {0.4f, {0.2f, 0.2f, 0}, 10}, {0.6f, {0.3f, 0.3f, 0}, 10}};
    shake.Init();
    shake.Shake(ShakeLevel::Strong);
    shake.Shake(ShakeLevel::Weak);
    EXPECT_EQ(shake.CurrentLevel(), ShakeLevel::Strong);
    Renders(6);
    EXPECT_EQ(shake.CurrentLevel(), ShakeLevel::Strong);
    Renders(20);
    EXPECT_FALSE(shake.CurrentLevel());
    EXPECT_EQ(camera.transform.LocalPosition(), glm::vec3(0, 1, -5));
    shake.Shake(ShakeLevel::Weak);
    Renders(2);
    // The weak shake has already displaced the camera. It must be put back before the strong one
    // starts, or the displaced spot would be taken for rest and the camera would come home to it.
    shake.Shake(ShakeLevel::Strong);
    EXPECT_EQ(shake.CurrentLevel(), ShakeLevel::Strong);
    EXPECT_EQ(camera.transform.LocalPosition(), glm::vec3(0, 1, -5)) << "the strong shake starts from rest";
    Renders(25);
    EXPECT_EQ(camera.transform.LocalPosition(), glm::vec3(0, 1, -5));
    shake.shakeParams.resize(1);
    shake.Shake(ShakeLevel::Medium);
    EXPECT_FALSE(shake.CurrentLevel()) << "a level without its record is ignored";
}

TEST_F(Motions, AMissileArrivesOnItsTargetWhateverWayItWasLaunched) {
    AddTemplates(R"(<Templates>
      <Template name="Battle/Effect/Missile"><Object name="Missile"><MissileVisual/></Object></Template>
      <Template name="Battle/Effect/Boom"><Object name="Boom"/></Template>
    </Templates>)");
    for (float time : {0.0f, 0.8f}) {
        Object* made = EffectPool::Spawn("Missile", {0, 1, 0});
        ASSERT_TRUE(made);
        made->GetComponent<MissileVisual>()->Init({4, 0, 2}, time, {-3, 2, 0}).SetHitEffect("Boom");
        Frames(1);
        glm::vec3 last = made->transform.Position();
        // The position is read before each render, because the render that ends the flight also
        // returns the object to the pool. The cap of 40 stops a missile that stays in flight from
        // hanging the test.
        for (int i = 0; i < 40 && pool->IsSpawned(*made); ++i) {
            last = made->transform.Position();
            Render();
        }
        EXPECT_FALSE(pool->IsSpawned(*made));
        EXPECT_LT(glm::distance(last, time > 0 ? glm::vec3(4, 0, 2) : glm::vec3(0, 1, 0)), 0.05f) << time;
    }
    // Boom carries no part that removes it, so the hits of both flights add up.
    EXPECT_EQ(Shown("Boom"), 2);
}

} // namespace
} // namespace zorvan

/*
 * Checks how bomber groups look on screen: the formation of the planes, their launch and loss,
 * falling bombs, skins and the pause of their animation. The simulated group is made from an enemy
 * carrier's attack snapshot, and a view built on it reacts to its hit points and bomb drops. The
 * view therefore has to exist before the group is changed. Frames advances the simulation and
 * Renders the animations, so a test can move one without the other. Small templates and a small
 * skeleton written in the code take the place of real content.
 */
#include "EffectsFixture.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/view/effects/AircraftBombVisual.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/AircraftSkins.h"
#include "battle/view/effects/AircraftVisual.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/ViewMath.h"
#include "core/Log.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"

#include <cmath>
#include <string>
#include <vector>

namespace zorvan {
namespace {

// The group template holds three planes, matching the three that the tests launch. The effect
// templates are mostly bare objects, since the tests count how many are shown and do not look at
// their content.
constexpr const char* Planes = R"(<Templates>
  <Template name="Battle/Core/AircraftGroup">
    <Object name="AircraftGroup">
      <AircraftGroupVisual Children="P0;P1;P2"/>
      <Object name="P0"><AircraftVisual SkeletonAnim="Figure"/><Object name="Figure"><SkeletonPlayer animation="normal"/></Object></Object>
      <Object name="P1"><AircraftVisual SkeletonAnim="Figure"/><Object name="Figure"><SkeletonPlayer animation="normal"/></Object></Object>
      <Object name="P2"><AircraftVisual SkeletonAnim="Figure"/><Object name="Figure"><SkeletonPlayer animation="normal"/></Object></Object>
    </Object>
  </Template>
  <Template name="Battle/Effect/AircraftDestroy"><Object name="AircraftDestroy"/></Template>
  <Template name="Battle/Effect/AntiAircraftHit"><Object name="AntiAircraftHit"/></Template>
  <Template name="Battle/Effect/AircraftBomb"><Object name="AircraftBomb"><SpriteRenderer/><AircraftBombVisual/></Object></Template>
  <Template name="Battle/Effect/AircraftBombHit"><Object name="AircraftBombHit"/></Template>
  <Template name="Battle/Effect/AircraftBombMiss"><Object name="AircraftBombMiss"/></Template>
</Templates>)";

/// A plane with its default look and one skin, flying "normal".
constexpr const char* PlaneRig = R"(<Skeleton name="Plane">
  <Bone name="root"/><Bone name="Prop" parent="root" x="0.16"/>
  <Slot name="body" bone="root" attachment="body"/>
  <Skin name="default"><Attachment slot="body" name="body" sprite="Plane/grey"/></Skin>
  <Skin name="navy"><Attachment slot="body" name="body" sprite="Plane/navy"/></Skin>
  <Animation name="normal" duration="1"><Rotate bone="Prop"><Key time="0" angle="0"/><Key time="1" angle="360"/></Rotate></Animation>
</Skeleton>)";

class Aircraft : public EffectsFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, and the rows are stored before AddEnemy, which creates the
        // carrier from row 2.
        EffectsFixture::SetUp();
        Enemy carrier = EnemyRow(2, ShipType::CV, ArmorType::Medium, 1000);
        carrier.AircraftHp = 30;
        MemoryMaster::Put(rows.Enemies, carrier);
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        AddTemplates(Planes);
        launcher = AddEnemy(2, 7, 1);
        Frames(1);
        std::vector<Diagnostic> errors;
        plane = SkeletonData::Read(PlaneRig, "Plane.rig", errors);
        ASSERT_TRUE(plane);
        // The lookup knows one skeleton and returns null for other names, which is how a battle
        // that did not load a skeleton is played out.
        BattleViewContext::Current().AircraftSkeleton = [this](const std::string& name) {
            return name == "Plane" ? plane : nullptr;
        };
        // Row 7 is complete, row 8 names a skin that the skeleton lacks, and row 9 names a
        // skeleton the lookup does not know.
        Skin(7, "Plane", "navy");
        Skin(8, "Plane", "gold");
        Skin(9, "Ghost", "navy");
    }
    void TearDown() override {
        // A test's sink writes into a vector local to that test, which is gone by now. Removing
        // the sink before the base tear-down keeps later messages from reaching it, also when an
        // ASSERT has ended the test early.
        Log::SetSink(nullptr);
        EffectsFixture::TearDown();
    }
    void Skin(int id, const char* skeleton, const char* skin) {
        AircraftSkin row;
        row.Id = id;
        row.Skeleton = skeleton;
        row.Skin = skin;
        MemoryMaster::Put(rows.AircraftSkins, row);
    }
    // Three planes share the carrier's 30 hit points, 10 apiece.
    std::shared_ptr<AircraftLogic> Group(DamageType type) { return launcher->AttackSnapshot(type, 3)->ToBomber(); }
    AircraftGroupVisual& ViewOf(const std::shared_ptr<AircraftLogic>& group) {
        AircraftGroupVisual* view = AircraftGroupVisual::Create(group, nullptr, launcher);
        EXPECT_TRUE(view);
        return *view;
    }

    UnitLogic* launcher = nullptr;
    std::shared_ptr<const SkeletonData> plane;
};

TEST_F(Aircraft, PlanesStandInALineThreeTenthsApartCentredAcrossTheRows) {
    auto group = Group(DamageType::TorpedoBomber);
    AircraftGroupVisual& view = ViewOf(group);
    // The slots are in the group's local space, where forward is positive x; the mirrored scale
    // checked below turns that round for an enemy.
    const std::vector<glm::vec3>& slots = view.LocalPos();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_NEAR(slots[2].x, 0, 1e-5) << "the last plane leads, the others behind it";
    EXPECT_NEAR(slots[1].z, 0, 1e-5);
    EXPECT_LT(slots[0].x, slots[1].x);
    EXPECT_NEAR(glm::distance(slots[0], slots[1]), 0.3f, 1e-5);
    EXPECT_NEAR(glm::distance(slots[1], slots[2]), 0.3f, 1e-5);
    EXPECT_NEAR(slots[0].z + slots[2].z, 0, 1e-5) << "centred across the rows";
    // The line leans 60 to 90 degrees from the flight, to either side.
    glm::vec3 s = slots[1] - slots[0];
    float lean = std::fabs(std::atan2(s.z, s.x)) * 180.0f / 3.14159265f;
    EXPECT_GE(lean, 60 - 1e-3f);
    EXPECT_LE(lean, 90 + 1e-3f);
    EXPECT_EQ(view.GetObject().transform.LocalScale().x, -1) << "an enemy group is mirrored";
    // Launched one by one, a tenth apart from a tenth on.
    auto shown = [&] {
        int on = 0;
        for (const auto& plane : view.Children) {
            on += plane->GetObject().ActiveSelf() ? 1 : 0;
        }
        return on;
    };
    EXPECT_EQ(shown(), 0);
    Frames(1);
    EXPECT_EQ(shown(), 1);
    Frames(2);
    EXPECT_EQ(shown(), 3);
}

TEST_F(Aircraft, LostPlanesFallFromTheLastAndFlakBurstsAmongThem) {
    auto group = Group(DamageType::TorpedoBomber);
    AircraftGroupVisual& view = ViewOf(group);
    // The last plane launches in the third frame, so four frames make sure that the two lost ones
    // were visible.
    Frames(4);
    // From 30 to 10 leaves one plane. The effects below appear within this call, as no frame is
    // stepped afterwards: one crash per lost plane, but a single flak burst for the loss as a
    // whole.
    group->Hp.Set(FixedPoint(10));
    EXPECT_EQ(group->CurrentCount.Value(), 1);
    EXPECT_EQ(Shown("AircraftDestroy"), 2);
    EXPECT_EQ(Shown("AntiAircraftHit"), 1);
    EXPECT_TRUE(view.Children[0]->GetObject().ActiveSelf());
    EXPECT_FALSE(view.Children[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(view.Children[2]->GetObject().ActiveSelf());
}

TEST_F(Aircraft, ABombFallsOntoItsMarkInTheAttacksDelayOrAtOnceWithoutOne) {
    UnitLogic* target = AddEnemy(1, 2, 1);
    auto group = Group(DamageType::DiveBomber);
    AircraftGroupVisual& view = ViewOf(group);
    // Dropped by the group, a bomb with no delay lands at once and shows its effect, also the pool's first bomb.
    auto first = std::make_shared<AttackInfo>();
    first->Target = target;
    first->TargetPos = target->Pos();
    first->IsHit = false;
    auto drop = std::make_shared<DiveBomberDropInfo>();
    // The cast gives null if the snapshot made another kind of bomber, so it is checked before the
    // drop is sent through it.
    drop->Bomber = dynamic_cast<DiveBomberLogic*>(group.get());
    ASSERT_TRUE(drop->Bomber);
    drop->AttackInfo = first;
    drop->Bomber->DropSubject.OnNext(drop);
    EXPECT_EQ(Shown("AircraftBombMiss"), 1);
    // Covers a bomb that has to fall for half a second and one that is due at once.
    for (float delay : {0.5f, 0.0f}) {
        auto attack = std::make_shared<AttackInfo>();
        attack->Target = target;
        attack->TargetPos = target->Pos();
        attack->IsHit = false;
        attack->Delay = FixedPoint::FromFloat(delay);
        Object* made = EffectPool::Spawn("AircraftBomb", {2, 1, 1});
        auto* bomb = made->GetComponent<AircraftBombVisual>();
        bomb->Init(view, attack).SetHitEffect("AircraftBombHit").SetMissEffect("AircraftBombMiss");
        if (delay > 0) {
            EXPECT_TRUE(pool->IsSpawned(*made));
            float elapsed = 0;
            // The limit of 2 seconds ends the loop if the bomb does not land. The tolerance below
            // is one step of 0.05 plus some room for float rounding.
            while (pool->IsSpawned(*made) && elapsed < 2) {
                bomb->Step(0.05f);
                elapsed += 0.05f;
            }
            EXPECT_NEAR(elapsed, delay, 0.051f);
        }
        // With no delay Step is not called at all, so the bomb must be back in the pool by the end
        // of the setter chain above.
        EXPECT_FALSE(pool->IsSpawned(*made)) << delay;
    }
    EXPECT_EQ(Shown("AircraftBombMiss"), 3);
    // A group's own gate lets one bomb hit show per interval.
    EXPECT_TRUE(view.CanPlayBombVFX(true));
    EXPECT_FALSE(view.CanPlayBombVFX(true));
}

TEST_F(Aircraft, ASkinChangeDressesThePlaneOrLeavesItAndSaysWhy) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) {
            logged.emplace_back(text);
        }
    });
    // A player on its own object, without a group view, so that changes to its look come from the
    // calls below alone.
    Object& figure = world.CreateObject("Figure");
    auto& player = figure.AddComponent<SkeletonPlayer>();
    player.animationName = "normal";
    // These three refusals come before the successful change, while the player has no skeleton, so
    // an attempt that altered it would show. They also log nothing, unlike the failure with row 8.
    EXPECT_FALSE(ChangeAircraftSkin(nullptr, 7)) << "no renderer";
    EXPECT_FALSE(ChangeAircraftSkin(&player, 6)) << "no row";
    EXPECT_FALSE(ChangeAircraftSkin(&player, 9)) << "a skeleton the battle did not load";
    EXPECT_FALSE(player.skeleton) << "the look stays as it was";
    EXPECT_TRUE(logged.empty());

    ASSERT_TRUE(ChangeAircraftSkin(&player, 7));
    EXPECT_EQ(player.skeleton, plane);
    ASSERT_TRUE(player.Valid());
    // The change puts on the skin and also starts the animation named in the player, on track 0.
    EXPECT_EQ(player.Pose()->Skin()->name, "navy");
    ASSERT_TRUE(player.Track(0));
    EXPECT_EQ(player.Track(0)->Name(), "normal");

    // This failure comes after the skeleton has been set, so the call returns false and yet leaves
    // the skeleton in place. The message gives the row's id, skeleton and skin.
    EXPECT_FALSE(ChangeAircraftSkin(&player, 8)) << "the skeleton has no such skin";
    EXPECT_EQ(player.skeleton, plane) << "it holds the new skeleton";
    EXPECT_EQ(logged, std::vector<std::string>{"AircraftSkin not found. 8,Plane,gold"});
    expectedErrors = 1;
}

TEST_F(Aircraft, PlanesWearTheGroupsSkinAndHoldTheirMotionWhileTheBattlePauses) {
    auto group = Group(DamageType::DiveBomber);
    // The skin is chosen before the view is made, and the checks follow without a frame in
    // between, so the planes are dressed on creation, before they launch.
    group->SetSkin(7);
    AircraftGroupVisual& view = ViewOf(group);
    for (const auto& child : view.Children) {
        ASSERT_TRUE(child->SkeletonAnim);
        EXPECT_EQ(child->SkeletonAnim->skeleton, plane);
        EXPECT_EQ(child->SkeletonAnim->Pose()->Skin()->name, "navy");
    }
    // Launches the planes first, so that the one watched below is active when the renders advance
    // its animation.
    Frames(4);
    Renders(3);
    SkeletonPlayer& figure = *view.Children[0]->SkeletonAnim;
    float flying = figure.Track(0)->time;
    EXPECT_GT(flying, 0) << "the propeller turns";
    // The switch is static and reaches groups beyond this one, so it has to be turned on again
    // before the test ends, or later tests would start with still planes. The EXPECT checks in
    // between do not end the test early.
    AircraftGroupVisual::SetAllAnimEnable(false);
    Renders(3);
    EXPECT_EQ(figure.Track(0)->time, flying) << "held during the pause";
    AircraftGroupVisual::SetAllAnimEnable(true);
    Renders(1);
    EXPECT_GT(figure.Track(0)->time, flying);
}

} // namespace
} // namespace zorvan

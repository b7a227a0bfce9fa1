#include "EffectsFixture.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/AttackSnapshot.h"
#include "battle/view/effects/AircraftBombVisual.h"
#include "battle/view/effects/AircraftGroupVisual.h"
#include "battle/view/effects/AircraftVisual.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/ViewMath.h"

namespace zorvan {
namespace {

constexpr const char* Planes = R"(<Templates>
  <Template name="Battle/Core/AircraftGroup">
    <Object name="AircraftGroup">
      <AircraftGroupVisual Children="P0;P1;P2"/>
      <Object name="P0"><AircraftVisual/></Object><Object name="P1"><AircraftVisual/></Object>
      <Object name="P2"><AircraftVisual/></Object>
    </Object>
  </Template>
  <Template name="Battle/Effect/AircraftDestroy"><Object name="AircraftDestroy"/></Template>
  <Template name="Battle/Effect/AntiAircraftHit"><Object name="AntiAircraftHit"/></Template>
  <Template name="Battle/Effect/AircraftBomb"><Object name="AircraftBomb"><SpriteRenderer/><AircraftBombVisual/></Object></Template>
  <Template name="Battle/Effect/AircraftBombHit"><Object name="AircraftBombHit"/></Template>
  <Template name="Battle/Effect/AircraftBombMiss"><Object name="AircraftBombMiss"/></Template>
</Templates>)";

class Aircraft : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        Enemy carrier = EnemyRow(2, ShipType::CV, ArmorType::Medium, 1000);
        carrier.AircraftHp = 30;
        MemoryMaster::Put(rows.Enemies, carrier);
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        AddTemplates(Planes);
        launcher = AddEnemy(2, 7, 1);
        Frames(1);
    }
    std::shared_ptr<AircraftLogic> Group(DamageType type) { return launcher->AttackSnapshot(type, 3)->ToBomber(); }
    AircraftGroupVisual& ViewOf(const std::shared_ptr<AircraftLogic>& group) {
        AircraftGroupVisual* view = AircraftGroupVisual::Create(group, nullptr, launcher);
        EXPECT_TRUE(view);
        return *view;
    }

    UnitLogic* launcher = nullptr;
};

TEST_F(Aircraft, PlanesStandInALineThreeTenthsApartCentredAcrossTheRows) {
    auto group = Group(DamageType::TorpedoBomber);
    AircraftGroupVisual& view = ViewOf(group);
    const std::vector<glm::vec3>& slots = view.LocalPos();
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_NEAR(slots[2].x, 0, 1e-5) << "the last plane leads, the others behind it";
    EXPECT_NEAR(slots[1].z, 0, 1e-5);
    EXPECT_LT(slots[0].x, slots[1].x);
    EXPECT_NEAR(glm::distance(slots[0], slots[1]), 0.3f, 1e-5);
    EXPECT_NEAR(glm::distance(slots[1], slots[2]), 0.3f, 1e-5);
    EXPECT_NEAR(slots[0].z + slots[2].z, 0, 1e-5) << "centred across the rows";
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
    Frames(4);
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
            while (pool->IsSpawned(*made) && elapsed < 2) {
                bomb->Step(0.05f);
                elapsed += 0.05f;
            }
            EXPECT_NEAR(elapsed, delay, 0.051f);
        }
        EXPECT_FALSE(pool->IsSpawned(*made)) << delay;
    }
    EXPECT_EQ(Shown("AircraftBombMiss"), 2);
    // A group's own gate lets one bomb hit show per interval.
    EXPECT_TRUE(view.CanPlayBombVFX(true));
    EXPECT_FALSE(view.CanPlayBombVFX(true));
}

} // namespace
} // namespace zorvan

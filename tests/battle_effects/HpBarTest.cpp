/*
 * Checks the bars that show a unit's HP and the flagship's HP display. A unit's bar is spawned
 * from the effect pool, bound to a view by Init, follows the unit's HP, and returns to the pool
 * when it or the unit's bindings are disposed. The flagship display listens to the player's base
 * HP and answers a loss with a camera shake, a danger picture and a slowly draining trail. HP
 * changes show on the fill at once, while the trail, the shake and the camera lookup need rendered
 * frames.
 */
#include "battle/view/effects/HpBar.h"

#include "EffectsFixture.h"
#include "battle/view/effects/CameraShake.h"
#include "battle/view/effects/EffectPool.h"
#include "battle/view/effects/FlagshipHp.h"
#include "battle/view/effects/SkillCharge.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/render/components/Camera.h"
#include "engine/text/Label.h"
#include "ui/widgets/FilledBarFollowObject.h"

namespace zorvan {
namespace {

// The effect icons start at x 30, so a change of sign shows which side a bar put them on. Support
// starts inactive, so it can only be seen if the bar turned it on.
constexpr const char* BarTemplates = R"(<Templates>
  <Template name="Battle/Core/HpBar">
    <Object name="HpBar">
      <RectTransform/>
      <FilledBarFollowObject/>
      <HpBar hpCanvas="Hp" hp="Hp/Bar" effect="Effect" burn="Effect/Burn" flood="Effect/Flood" support="Support"/>
      <Object name="Hp"><Object name="Bar"><RectTransform/><Image type="Filled"/></Object></Object>
      <Object name="Effect"><Transform position="30,0,0"/>
        <Object name="Burn"><RectTransform/><Image/></Object><Object name="Flood"><RectTransform/><Image/></Object>
      </Object>
      <Object name="Support" active="false"><RectTransform/><Label/></Object>
    </Object>
  </Template>
  <Template name="Flagship">
    <Object name="Hud">
      <CameraShake>
        <shakeParams><ShakeParam Duration="0.2"/><ShakeParam Duration="0.4" Strength="0.2,0.2,0"/><ShakeParam/></shakeParams>
      </CameraShake>
      <Object name="Flagship">
        <RectTransform/><Image/>
        <Object name="Burn"><RectTransform/><Image type="Filled"/></Object>
        <Object name="Bar"><RectTransform/><Image type="Filled"/></Object>
        <FlagshipHp ShipDanger="Danger"><Color><keys><Key time="0" color="#FF0000"/><Key time="1" color="#00FF00"/></keys></Color></FlagshipHp>
      </Object>
    </Object>
  </Template>
</Templates>)";

class Bars : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        AddTemplates(BarTemplates);
    }
    HpBar& BarFor(UnitLogic& unit, bool isFriend = false) {
        FakeUnitView& view = ViewOf(unit, {0, 0, 0});
        // Init must follow each spawn, since a pooled bar may still come from an earlier unit.
        HpBar& bar = *EffectPool::SpawnCore("HpBar", nullptr)->GetComponent<HpBar>();
        bar.Init(view, isFriend);
        return bar;
    }
    static Object& Child(HpBar& bar, const char* path) { return *bar.GetObject().Find(path); }
};

TEST_F(Bars, TheRimFillsFromItsLowToItsHighEndAsTheCooldownRunsOut) {
    struct Case {
        SkillCharge charge;
        float fill;
    };
    // The fill runs from 0.1 to 0.9 as the remaining time falls: 4 of 8 is halfway, so 0.1 + 0.5 *
    // 0.8 = 0.5. A remaining time below zero stops at the high end, and a full time of 0 counts as
    // run out instead of being divided by. The case with its flag set gives 0, below the low end.
    for (const Case& c : {Case{{false, 4, 8}, 0.5f}, Case{{false, 8, 8}, 0.1f}, Case{{false, -1, 8}, 0.9f},
                          Case{{true, 0, 8}, 0.0f}, Case{{false, 3, 0}, 0.9f}}) {
        EXPECT_FLOAT_EQ(RimTarget(c.charge, 0.1f, 0.9f), c.fill) << c.charge.remaining << " of " << c.charge.full;
    }
}

TEST_F(Bars, ABarShowsItsUnitsHpOnceItJoinsAndItsIconsOnItsSide) {
    UnitLogic* ship = AddShip(Unit(1, 1, 1, 400));
    CreateEnemyInfo info = CreateEnemyInfo::New(1, 1, 1).SetPos(6, 1);
    // This enemy is created but not yet registered, so its bar can be seen before the unit joins
    // the battle.
    UnitLogic* enemy = Manager().CreateEnemyUnit(info, false, false, false);
    HpBar& mine = BarFor(*ship, true);
    HpBar& theirs = BarFor(*enemy);
    ship->Status->Hp.Set(FixedPoint(100));
    // 100 of the ship's 400 HP, updated by the change itself with no frame in between.
    EXPECT_FLOAT_EQ(mine.hp->fillAmount, 0.25f);
    EXPECT_GT(Child(mine, "Effect").transform.LocalPosition().x, 0);
    EXPECT_LT(Child(theirs, "Effect").transform.LocalPosition().x, 0);
    EXPECT_TRUE(Child(mine, "Support").ActiveSelf());
    EXPECT_FALSE(Child(theirs, "Support").ActiveSelf());
    EXPECT_FALSE(mine.burn->Enabled());
    mine.SetBurn(true);
    EXPECT_TRUE(mine.burn->Enabled());
    EXPECT_FALSE(theirs.hpCanvas->ActiveSelf());
    // Registering and one simulated frame bring the unit in, and only then does its HP show.
    enemy->Register();
    Frames(1);
    EXPECT_TRUE(theirs.hpCanvas->ActiveSelf());
}

TEST_F(Bars, ABarGoesBackWithItsUnitAndALaterUseIsLeftAlone) {
    UnitLogic* first = AddEnemy(1, 6, 0);
    UnitLogic* second = AddEnemy(1, 6, 2);
    HpBar& bar = BarFor(*first);
    Object& object = bar.GetObject();
    // The bar goes back while its first unit still lives, so what that unit holds could later
    // reach a bar that belongs to another.
    bar.Dispose();
    ASSERT_FALSE(pool->IsSpawned(object));
    HpBar& again = BarFor(*second);
    // The test means something only if the second unit got the very same bar.
    ASSERT_EQ(&again, &bar);
    // The first unit letting go of what was bound to it does not take the bar from the second.
    first->AutoDispose.Dispose();
    EXPECT_TRUE(pool->IsSpawned(object));
    second->AutoDispose.Dispose();
    EXPECT_FALSE(pool->IsSpawned(object));
}

TEST_F(Bars, ABarFollowsItsUnitThroughTheBattleCameraOnceThereIsOneAndLetsGoOnReturn) {
    UnitLogic* enemy = AddEnemy(1, 6, 0);
    Object& hud = world.CreateObject("Hud");
    hud.AddComponent<Canvas>();
    HpBar& bar = *EffectPool::SpawnCore("HpBar", &hud)->GetComponent<HpBar>();
    bar.Init(ViewOf(*enemy, {0, 0, 0}), false);
    ASSERT_TRUE(bar.follow);
    EXPECT_EQ(bar.follow->target.Get(), &bar.Unit()->HpAnchor());
    // The camera is looked for again on rendered frames, so a bar made before the battle's camera
    // exists picks it up later.
    Render();
    EXPECT_FALSE(bar.follow->targetCamera) << "no other camera stands in for the battle's";
    Object& eye = world.CreateObject("MainCamera");
    BattleViewContext::Current().MainCamera = Ref<Camera>(&eye.AddComponent<Camera>());
    Render();
    EXPECT_EQ(bar.follow->targetCamera.Get(), eye.GetComponent<Camera>());
    EXPECT_EQ(bar.follow->canvas.Get(), hud.GetComponent<Canvas>());
    bar.Dispose();
    // Letting go of the target keeps a pooled bar from following a unit it no longer belongs to.
    EXPECT_FALSE(bar.follow->target);
}

TEST_F(Bars, TheFlagshipTakesALossWithAShakeAndATrailThatDrains) {
    Session();
    Object& camera = world.CreateObject("BGCamera");
    BattleViewContext::Current().BGCamera = Ref<Object>(&camera);
    Object* hud = templates.Instantiate(world, "Flagship");
    ASSERT_TRUE(hud);
    auto* shake = hud->GetComponent<CameraShake>();
    shake->Init();
    auto* flagship = hud->GetComponentInChildren<FlagshipHp>();
    flagship->Init();
    Render();
    EXPECT_FLOAT_EQ(flagship->Bar->fillAmount, 1);
    // Kept as a pointer to check that this very picture returns after the danger one.
    auto normal = flagship->Ship->sprite;
    // The full base HP is 100 here, so 25 gives a fill of 0.25.
    Manager().PlayerBaseHp.Set(25);
    EXPECT_FLOAT_EQ(flagship->Bar->fillAmount, 0.25f);
    EXPECT_EQ(flagship->Ship->sprite->name, "Danger");
    EXPECT_EQ(shake->CurrentLevel(), ShakeLevel::Medium);
    Renders(35, 1.0 / 15);
    // The trail drains 0.3 of the bar per second: 35 frames of 1/15 s are 2.33 s, so it has lost
    // 0.7 and stands near 0.3, still above the bar.
    EXPECT_NEAR(flagship->Burn->fillAmount, 1 - 0.3f * 35 / 15, 0.01f);
    Renders(3, 1.0 / 15);
    // Three more frames would take it to 0.24, but it stops at the bar's 0.25.
    EXPECT_FLOAT_EQ(flagship->Burn->fillAmount, 0.25f);
    EXPECT_FALSE(shake->CurrentLevel());
    // When the shake is over the camera is back exactly where it began, with no offset left
    // behind.
    EXPECT_EQ(camera.transform.LocalPosition(), glm::vec3(0));
    // A rise neither shakes nor speaks, and the trail follows it up at once.
    Manager().PlayerBaseHp.Set(60);
    EXPECT_FALSE(shake->CurrentLevel());
    Render();
    EXPECT_FLOAT_EQ(flagship->Burn->fillAmount, 0.6f);
    EXPECT_EQ(flagship->Ship->sprite, normal);
}

} // namespace
} // namespace zorvan

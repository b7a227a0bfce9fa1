/*
 * Checks the floating numbers for damage and healing: which look a hit gets, how its tweens move
 * it, and how it returns to the pool. A test builds a hit by hand, spawns a text from the effect
 * pool and initialises it, then advances rendered frames for the tweens or simulated frames for
 * the battle's time. Pooled texts are reused, so a text must leave nothing running when it goes
 * back. The pool and templates must be in place before the first spawn, which SetUp sees to.
 */
#include "battle/view/effects/DamageText.h"

#include "EffectsFixture.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/view/effects/EffectPool.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Label.h"

namespace zorvan {
namespace {

// Every look has its own size, so a size alone tells which one was chosen. Only the severe
// critical look has tweens: they last 0.5 s, half of the text's 1 s life, and end at values far
// from the start.
constexpr const char* Looks = R"(<Templates>
  <Template name="Battle/Core/DamageText">
    <Object name="DamageText">
      <RectTransform/>
      <Label/>
      <DamageText>
        <m_HealParam><DamageTextParam Duration="1" Color="#00FF00" Size="30"/></m_HealParam>
        <m_SlightParam><DamageTextParam Duration="1" Color="#010101" Size="21"/></m_SlightParam>
        <m_SlightCritParam><DamageTextParam Duration="1" Color="#020202" Size="22"/></m_SlightCritParam>
        <m_ModerateParam><DamageTextParam Duration="1" Color="#030303" Size="23"/></m_ModerateParam>
        <m_ModerateCritParam><DamageTextParam Duration="1" Color="#040404" Size="24"/></m_ModerateCritParam>
        <m_SevereParam><DamageTextParam Duration="1" Color="#050505" Size="25"/></m_SevereParam>
        <m_SevereCritParam>
          <DamageTextParam Duration="1" Color="#FF0000" Size="60">
            <TweenX Value="40" Duration="0.5"/>
            <TweenY Value="0" Duration="0.5"/>
            <TweenSize Value="30" Duration="0.5"/>
          </DamageTextParam>
        </m_SevereCritParam>
      </DamageText>
    </Object>
  </Template>
</Templates>)";

class DamageTexts : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        // The ship and enemy below are created from id 1, so their rows go in first.
        MemoryMaster::Put(rows.Ships, ShipRow(1, ShipType::DD));
        MemoryMaster::Put(rows.Enemies, EnemyRow(1, ShipType::DD, ArmorType::Light, 1000));
        AddTemplates(Looks);
        ship = AddShip(Unit(1, 1, 1));
        enemy = AddEnemy(1, 6, 1);
    }

    /// A hit from `source` on `target` with the given class and critical flag.
    DamageInfoPtr Hit(UnitLogic* source, UnitLogic* target, DamageEffect effect, bool crit, int damage = 1500) {
        // The attack carries both units because the direction of the drift depends on who struck
        // whom. The result is filled in directly, without running the battle's damage calculation,
        // so a test can pair any class with any critical flag.
        auto attack = std::make_shared<AttackInfo>();
        attack->Source = source;
        attack->Target = target;
        attack->DamageType = DamageType::MediumAP;
        attack->IsHit = true;
        attack->Power = 100;
        auto info = std::make_shared<DamageInfo>(attack);
        info->Damage = damage;
        info->DamageEffect = effect;
        info->IsCrit = crit;
        return info;
    }
    DamageText& Spawn() {
        // The short name finds the template "Battle/Core/DamageText". The object comes from the
        // pool and may be one that was used before.
        Object* made = EffectPool::SpawnCore("DamageText", nullptr);
        return *made->GetComponent<DamageText>();
    }
    static Label& LabelOf(DamageText& text) { return *text.GetObject().GetComponent<Label>(); }
    static float DriftX(DamageText& text) { return text.GetObject().GetComponent<RectTransform>()->anchoredPosition.x; }

    UnitLogic* ship = nullptr;
    UnitLogic* enemy = nullptr;
};

TEST_F(DamageTexts, TheLookFollowsTheDamageClassAndTheCriticalFlag) {
    DamageText& text = Spawn();
    struct Case {
        DamageEffect effect;
        bool crit;
        float size;
    };
    // The last two cases lie outside the three classes and fall back to the moderate looks, 23 for
    // a plain hit and 24 for a critical one. Each of them logs one error, which makes the two
    // expected at the end.
    for (const Case& c : {Case{DamageEffect::Slight, false, 21}, Case{DamageEffect::Slight, true, 22},
                          Case{DamageEffect::Moderate, false, 23}, Case{DamageEffect::Moderate, true, 24},
                          Case{DamageEffect::Severe, false, 25}, Case{DamageEffect::Severe, true, 60},
                          Case{DamageEffect::None, false, 23}, Case{DamageEffect::None, true, 24}}) {
        auto param = text.GetParam(*Hit(ship, enemy, c.effect, c.crit));
        ASSERT_TRUE(param);
        EXPECT_EQ(param->Size, c.size) << int(c.effect.Value) << " " << c.crit;
    }
    // The class outside the three is named in the log.
    expectedErrors = 2;
}

TEST_F(DamageTexts, ACriticalSevereHitDriftsAwayFromItsAttacker) {
    DamageText& mine = Spawn();
    mine.InitDamage(*Hit(ship, enemy, DamageEffect::Severe, true), {0, 0, 0});
    DamageText& theirs = Spawn();
    theirs.InitDamage(*Hit(enemy, ship, DamageEffect::Severe, true), {0, 0, 0});
    EXPECT_EQ(LabelOf(mine).text, "1500");
    // The template gives "#FF0000" without alpha, and the label's colour must come out opaque.
    EXPECT_EQ(LabelOf(mine).color, Color::Hex(0xFF0000FF));
    EXPECT_EQ(LabelOf(mine).fontSize, 60);
    // 20 frames of 1/30 s are about 0.67 s, past the 0.5 s tweens but within the 1 s life, so the
    // end values are read while the texts still show.
    Renders(20);
    EXPECT_NEAR(DriftX(mine), 40, 0.01);
    // The template's 40 is mirrored when the enemy strikes the ship, giving -40.
    EXPECT_NEAR(DriftX(theirs), -40, 0.01);
    EXPECT_NEAR(LabelOf(mine).fontSize, 30, 0.01);
}

TEST_F(DamageTexts, GoingBackEndsEveryTweenSoTheNextUseStartsClean) {
    DamageText& text = Spawn();
    Object& object = text.GetObject();
    text.InitDamage(*Hit(ship, enemy, DamageEffect::Severe, true), {0, 0, 0});
    // After 0.1 s of 0.5 s the tweens are still under way, so a tween left running after the
    // return would change the values recorded below.
    Renders(3);
    ASSERT_TRUE(pool->Despawn(object));
    float sizeAtReturn = LabelOf(text).fontSize;
    float driftAtReturn = DriftX(text);
    Renders(20);
    EXPECT_EQ(LabelOf(text).fontSize, sizeAtReturn);
    EXPECT_EQ(DriftX(text), driftAtReturn);
    // Reused for a plain hit, nothing of the old look runs on.
    DamageText& again = Spawn();
    // The same object must come back, or the checks that follow would pass on a fresh text without
    // testing reuse.
    ASSERT_EQ(&again, &text);
    again.InitDamage(*Hit(ship, enemy, DamageEffect::Slight, false, 12), {0, 0, 0});
    Renders(20);
    EXPECT_EQ(LabelOf(again).text, "12");
    EXPECT_EQ(LabelOf(again).fontSize, 21);
    // The slight look has no tween of its own, so any drift here would be left over from the
    // severe hit.
    EXPECT_EQ(DriftX(again), 0);
}

TEST_F(DamageTexts, AHeldBattleHoldsTheTextsTweensAndLife) {
    DamageText& text = Spawn();
    text.InitHeal(13, {0, 0, 0}, UnitSide::Player);
    EXPECT_EQ(LabelOf(text).text, "+13");
    DamageText& hit = Spawn();
    hit.InitDamage(*Hit(ship, enemy, DamageEffect::Severe, true), {0, 0, 0});
    // A cut-in holds the battle for 1.2 s.
    LsManager::Skip(Tenths(12));
    // The hold shows in Paused only once a simulated frame has run.
    Frames(1);
    ASSERT_TRUE(LsManager::Paused());
    // Enough rendered time for the whole 0.5 s drift, yet nothing may move while the battle is
    // held.
    Renders(20);
    EXPECT_EQ(DriftX(hit), 0);
    // A simulated frame is a tenth of a second, so 12 have now passed, more than the text's 1 s
    // life. It is still out because the held 1.2 s do not count.
    Frames(11);
    EXPECT_TRUE(pool->IsSpawned(text.GetObject()));
    // Another 1.1 s of battle time, now running, outlasts the 1 s life of both texts.
    Frames(11);
    EXPECT_FALSE(pool->IsSpawned(text.GetObject()));
    EXPECT_FALSE(pool->IsSpawned(hit.GetObject()));
}

} // namespace
} // namespace zorvan

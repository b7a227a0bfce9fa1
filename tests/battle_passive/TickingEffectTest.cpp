#include "SkillFixture.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/TickingEffects.h"

namespace zorvan {
namespace {

using TickingEffects = SkillFixture;

TEST_F(TickingEffects, DamageHealAndActionsTickWithoutGrowingWithTheirStack) {
    PlayerLogic* ship = AddSkillShip(0, 1, "");
    UnitLogic* enemy = AddEnemy(EnemyId, 5, 1);
    Frames(1);
    auto procedure = AttackInfo::NewProcedure();
    procedure->SetDamageType(DamageType::Special).SetPower(10);
    auto dot = std::make_shared<Dot>(procedure, FixedPoint::One, std::nullopt, 3, 1, true, FixedPoint(3), true,
                                     EffectGroup::None, ship);
    std::vector<DamageInfoPtr> damages;
    // The ship's own gun fires too; only the special damage is the effect's.
    enemy->TakeDamageSubject.Subscribe([&](const DamageInfoPtr& d) {
        if (d->DamageType() == DamageType::Special) {
            damages.push_back(d);
        }
    });
    enemy->Effect->Apply(dot);
    enemy->Effect->Apply(dot->Clone());
    EXPECT_EQ(dot->Stack(), 2);

    ship->Status->Hp.Set(FixedPoint(500));
    auto hot = std::make_shared<Hot>(FixedPoint(20), FixedPoint::One, FixedPoint::Zero, 1, 1, false, FixedPoint(2),
                                     false, EffectGroup::None, ship);
    int actions = 0;
    auto action = std::make_shared<TickActionEffect>([&] { ++actions; }, FixedPoint::Half, std::nullopt, 1, 1, false,
                                                     std::nullopt, false, EffectGroup::None, ship);
    ship->Effect->Apply(hot);
    // A start delay of 0 ticks once at once.
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(520));
    ship->Effect->Apply(action);
    Frames(31);
    // Ticks at 1 and 2 s; the one due with the expiry at 3 s does not come. Two stacks deal no more.
    ASSERT_EQ(damages.size(), 2u);
    for (const auto& damage : damages) {
        EXPECT_TRUE(damage->IsDot());
        EXPECT_EQ(damage->Source(), ship);
    }
    // Ticks at 0 and 1 s; the one due at 2 s finds the heal expired.
    EXPECT_EQ(ship->Status->Hp.Value(), FixedPoint(540));
    EXPECT_EQ(actions, 6);
    EXPECT_FALSE(enemy->Effect->Has(dot));
}

} // namespace
} // namespace zorvan

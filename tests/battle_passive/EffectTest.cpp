/*
 * Applies effects to ships in small battles and reads back what they change: attribute modifiers,
 * the power of an attack, or which units carry a buff. The tests share one pattern: note the value
 * before, apply through the unit's effect container, compare, and in several cases let the effect
 * expire or dispose it and compare again. Apply matters for identity, since a clone of an effect
 * already held is merged into that one. Time moves only through Frames, at ten battle frames to a
 * second.
 */
#include "SkillFixture.h"
#include "battle/passive/AttackModifierEffect.h"
#include "battle/passive/AttributeEffect.h"
#include "battle/passive/Aura.h"
#include "battle/skills/CarrierSkills.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/UnitMethods.h"

#include <optional>
#include <vector>

namespace zorvan {
namespace {

using Effects = SkillFixture;

// Each application adds 0.1 up to the limit of 3, so the modifier rises by 0.1, 0.2, 0.3 and then
// stays at 0.3. Comparing with the value from before, and not with a constant, keeps the test
// independent of the ship's starting modifier.
TEST_F(Effects, StacksAddUpToTheLimitAndLeaveNothingBehind) {
    PlayerLogic* ship = AddSkillShip(0, 1, "");
    UnitStatus::Item& gun = *ship->Status->GunPower;
    FixedPoint before = gun.GetModifier();
    auto make = [&] {
        return std::make_shared<AttributeEffect>(UnitAttr::GunPower, FixedPoint::Tenth, 3, 1, true, FixedPoint(5), true,
                                                 EffectGroup::None, ship);
    };
    auto first = make();
    std::vector<double> contributions;
    for (int i = 0; i < 4; ++i) {
        // The later rounds use clones of the first effect, because a clone keeps its identity and
        // adds a stack to it. A fresh call to make would not show that.
        auto effect = i == 0 ? first : std::static_pointer_cast<AttributeEffect>(first->Clone());
        ship->Effect->Apply(effect);
        contributions.push_back((gun.GetModifier() - before).ToDouble());
    }
    EXPECT_NEAR(contributions[0], 0.1, 1e-6);
    EXPECT_NEAR(contributions[1], 0.2, 1e-6);
    EXPECT_NEAR(contributions[2], 0.3, 1e-6);
    EXPECT_NEAR(contributions[3], 0.3, 1e-6);
    // Five seconds are 50 frames, counted from the last application; one more takes the effect
    // past its end.
    Frames(51);
    EXPECT_FALSE(ship->Effect->Has(first));
    EXPECT_EQ(gun.GetModifier(), before);
}

TEST_F(Effects, DamageTakenRatesMultiplyAndCanAlwaysBeUndone) {
    PlayerLogic* ship = AddSkillShip(0, 1, "");
    UnitStatus::Item& taken = *ship->Status->TakeDamageRate;
    FixedPoint before = taken.GetModifier();
    auto effect = [&](FixedPoint value) {
        return ship->Effect->Apply(std::make_shared<AttributeEffect>(UnitAttr::TakeDamageRate, value, 1, 1, false,
                                                                     std::nullopt, false, EffectGroup::None, ship));
    };
    auto up = effect(FixedPoint(2) / 10);
    auto down = effect(FixedPoint(-1));
    // A change of 0.2 is a factor of 1.2. A change of -1 would be a factor of 0, which no division
    // could take back, so 0.001 stands in its place and the modifier can return to its old value
    // below.
    EXPECT_NEAR(taken.GetModifier().ToDouble(), before.ToDouble() * 1.2 * 0.001, 1e-6);
    // Disposed in the order they were applied, not in reverse: factors can be taken out in any
    // order.
    up->Dispose();
    down->Dispose();
    EXPECT_NEAR(taken.GetModifier().ToDouble(), before.ToDouble(), 1e-6);
}

TEST_F(Effects, ASkillAttributeEffectWithoutItsSkillNeverStarts) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<TorpedoSkill/>)");
    // The ship has one active skill, so the first slot is filled and the third is empty.
    for (auto [slot, starts] : {std::pair{SkillEnum::ActiveSkill1, true}, std::pair{SkillEnum::ActiveSkill3, false}}) {
        auto effect = std::make_shared<SkillAttributeEffect>(slot, SkillAttr::ReloadSpeed, FixedPoint::Half, 1, 1,
                                                             false, std::nullopt, false, EffectGroup::None, ship);
        ship->Effect->Apply(effect);
        EXPECT_EQ(effect->IsStarted, starts);
    }
    // One plus a half gives 3/2, so the effect on the empty slot added nothing here.
    EXPECT_EQ(ship->ActiveSkills[0]->Status->Get(SkillAttr::ReloadSpeed)->Final(), FixedPoint(3) / 2);
}

TEST_F(Effects, AttackModifiersCompoundAndAFilterNeedsItsUnit) {
    PlayerLogic* ship = AddSkillShip(0, 1, "");
    UnitLogic* enemy = AddEnemy(EnemyId, 5, 1);
    auto modifier = [&](std::optional<ShipTypeFlag> filter) {
        auto effect = std::make_shared<CauseAttackModifierEffect>(std::nullopt, false, EffectGroup::None, ship);
        effect->SetPowerModifier(FixedPoint(2) / 10).SetShipTypeFlag(filter);
        ship->Effect->Apply(effect);
        return effect;
    };
    modifier(std::nullopt);
    modifier(std::nullopt);
    auto carriersOnly = modifier(ShipTypeFlag::CV);
    // The hit is set beforehand, so no roll decides it. Power is read after Apply, when the
    // modifiers on the source have worked on it. A null target makes it an attack on a point, the
    // cell where the enemy stands.
    auto attack = [&](UnitLogic* target) {
        auto procedure = AttackInfo::NewProcedure();
        procedure->SetSource(ship).SetDamageType(DamageType::ExLargeHE).SetPower(100).SetIsHit(true);
        if (target) {
            procedure->SetTarget(target);
        } else {
            procedure->SetTargetPos({5, 0, 1});
        }
        AttackInfoPtr info = procedure->CreateInfo();
        info->Apply();
        return info->Power;
    };
    // Two modifiers of 0.2 compound: 100 * 1.2 * 1.2 = 144, not 140. The third asks for a carrier,
    // which this enemy is not.
    EXPECT_NEAR(attack(enemy).ToDouble(), 144, 1e-6);
    // An attack at a point passes the unfiltered ones and fails the filter on the unit it does not have.
    EXPECT_NEAR(attack(nullptr).ToDouble(), 144, 1e-6);
    // A re-application without the filter takes it away: the test stays, and passes every attack.
    auto unfiltered = std::static_pointer_cast<CauseAttackModifierEffect>(carriersOnly->Clone());
    unfiltered->SetShipTypeFlag(std::nullopt);
    // Apply returns the effect that was already there, now with the clone's filter. All three
    // modifiers then count: 144 * 1.2 = 172.8.
    EXPECT_EQ(ship->Effect->Apply(unfiltered), carriersOnly);
    EXPECT_NEAR(attack(enemy).ToDouble(), 172.8, 1e-6);
}

TEST_F(Effects, AModifierForCarriersLeavesALineBombingOfADestroyerAsItIs) {
    // No modifier, one for every target, one for carriers only.
    std::vector<double> powers;
    std::vector<double> marks;
    for (int filter : {0, 1, 2}) {
        // A new battle for each round, so that the modifier of one round cannot reach the next.
        session.reset();
        PlayerLogic* carrier = AddSkillShip(3, 1, R"(<CVLineBombing InitialCooldown="0"/>)", {}, ShipType::CV);
        AddEnemy(EnemyId, 6, 1);
        Frames(1);
        if (filter != 0) {
            auto effect = std::make_shared<CauseAttackModifierEffect>(std::nullopt, false, EffectGroup::None, carrier);
            effect->SetPowerModifier(FixedPoint(2) / 10);
            effect->SetShipTypeFlag(filter == 2 ? std::optional(ShipTypeFlag::CV) : std::nullopt);
            carrier->Effect->Apply(effect);
        }
        auto* skill = dynamic_cast<IObserveAttackInfo*>(carrier->ActiveSkills.at(0).get());
        std::vector<AttackInfoPtr> points;
        std::vector<AttackInfoPtr> strikes;
        // Channel 0 delivers the marks at points, channel 1 the strike. Both lists are subscribed
        // before the cast and hold shared infos, so the power read after the frames includes what
        // the modifiers did in between.
        skill->ObserveAttackInfo(0).Subscribe([&](const AttackInfoPtr& a) { points.push_back(a); });
        skill->ObserveAttackInfo(1).Subscribe([&](const AttackInfoPtr& a) { strikes.push_back(a); });
        carrier->ActiveSkills[0]->Cast();
        Frames(15);
        // The marks at points carry no unit, and the strike has its target.
        ASSERT_EQ(points.size(), 6u);
        ASSERT_EQ(strikes.size(), 1u);
        powers.push_back(strikes[0]->Power.ToDouble());
        marks.push_back(points[0]->Power.ToDouble());
    }
    EXPECT_NEAR(powers[1], powers[0] * 1.2, 1e-6);
    EXPECT_NEAR(powers[2], powers[0], 1e-6);
    // A mark without a unit fails the carrier filter too.
    EXPECT_NEAR(marks[2], marks[0], 1e-6);
}

TEST_F(Effects, AnAuraReachesFriendsOnTheNeighbouringCellsOnly) {
    PlayerLogic* holder = AddSkillShip(1, 1, "");
    PlayerLogic* near = AddSkillShip(2, 2, "");
    PlayerLogic* far = AddSkillShip(3, 1, "");
    // The enemy is as close to the holder as the near ship, one cell off diagonally, so only its
    // side keeps it out. The far ship is on the right side but two cells away.
    UnitLogic* enemy = AddEnemy(EnemyId, 2, 0);
    Frames(1);
    auto aura = std::make_shared<Aura>(FixedVector(1, 0, 1), nullptr, std::nullopt, std::nullopt, 1, 1, false,
                                       std::nullopt, false, EffectGroup::None, holder);
    auto buff = std::make_shared<AttributeEffect>(UnitAttr::HitRate, FixedPoint::Tenth, 5, 1, true, std::nullopt, false,
                                                  EffectGroup::None, holder);
    aura->AddEffect(Relation::SameSide, buff);
    holder->Effect->Apply(aura);
    Frames(5);
    for (auto [unit, gets] : {std::pair<UnitLogic*, bool>{holder, true}, {near, true}, {far, false}, {enemy, false}}) {
        EXPECT_EQ(unit->Effect->Has(buff->EffectId), gets) << unit->Name;
    }
    Frames(10);
    // Renewed each tick without stacking.
    auto copy = std::dynamic_pointer_cast<IStack>(near->Effect->Get(buff));
    EXPECT_EQ(copy->Stack(), 1);
    aura->Dispose();
    // The aura no longer renews the buff, so the copy runs out within these few frames.
    Frames(6);
    EXPECT_FALSE(near->Effect->Has(buff->EffectId));
}

} // namespace
} // namespace zorvan

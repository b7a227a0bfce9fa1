#include "SkillFixture.h"
#include "battle/skills/ArmourPiercingSkills.h"
#include "battle/skills/MultiShoot.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/BulletInfo.h"
#include "battle/units/UnitMethods.h"

namespace zorvan {
namespace {

class GunSkills : public SkillFixture {
protected:
    struct Shot {
        FixedPoint time;
        AttackInfoPtr attack;
    };
    /// Every attack the skill publishes, with the battle time.
    std::shared_ptr<std::vector<Shot>> Record(SkillLogic* skill, int index = 0) {
        auto shots = std::make_shared<std::vector<Shot>>();
        dynamic_cast<IObserveAttackInfo*>(skill)->ObserveAttackInfo(index).Subscribe([shots](const AttackInfoPtr& a) {
            shots->push_back({LsManager::FrameTime(), a});
        });
        return shots;
    }
};

TEST_F(GunSkills, FocusAPFiresThreeSureArmourPiercingHitsThreeTenthsApart) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<FocusAP InitialCooldown="0"/>)");
    UnitLogic* enemy = AddEnemy(EnemyId, 4, 1);
    Frames(1);
    auto* skill = Active<FocusAP>(ship);
    auto shots = Record(skill);
    ASSERT_TRUE(TryCast(skill, false));
    FixedPoint cast = LsManager::FrameTime();
    Frames(8);
    ASSERT_EQ(shots->size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const AttackInfo& attack = *(*shots)[i].attack;
        EXPECT_EQ((*shots)[i].time, cast + FixedPoint(static_cast<int>(i) * 3) * FixedPoint::Tenth);
        EXPECT_TRUE(attack.IsHit);
        EXPECT_EQ(attack.DamageType, DamageType::ExLargeAP);
        EXPECT_EQ(attack.Target, enemy);
        EXPECT_EQ(attack.Power, ship->Status->GunPower->Final());
    }
    EXPECT_EQ(skill->FinalCooldown(), FixedPoint(24));
}

TEST_F(GunSkills, TheBaseVolleyUsesTheDefaultWeaponsDamageType) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<MultiShoot InitialCooldown="0"/>)");
    AddEnemy(EnemyId, 4, 1);
    Frames(1);
    auto* skill = Active<MultiShoot>(ship);
    auto shots = Record(skill);
    ASSERT_TRUE(TryCast(skill, false));
    ASSERT_EQ(shots->size(), 1u);
    EXPECT_EQ(shots->front().attack->DamageType, DamageType::ExLargeHE);
}

TEST_F(GunSkills, PenetrationAPWeakensAlongTheRowOneTenthApart) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<PenetrationAP InitialCooldown="0"/>)");
    UnitLogic* far = AddEnemy(EnemyId, 7, 1);
    UnitLogic* near = AddEnemy(EnemyId, 3, 1);
    UnitLogic* middle = AddEnemy(EnemyId, 5, 1);
    AddEnemy(EnemyId, 5, 0);
    Frames(1);
    auto* skill = Active<PenetrationAP>(ship);
    auto shots = Record(skill);
    ASSERT_TRUE(skill->CanCastStrict());
    ASSERT_TRUE(TryCast(skill, false));
    ASSERT_EQ(shots->size(), 3u);
    FixedPoint gun = ship->Status->GunPower->Final();
    const UnitLogic* order[] = {near, middle, far};
    const double share[] = {2.5, 1.25, 0.625};
    for (size_t i = 0; i < 3; ++i) {
        const AttackInfo& attack = *(*shots)[i].attack;
        EXPECT_EQ(attack.Target, order[i]);
        EXPECT_NEAR(attack.Power.ToDouble(), gun.ToDouble() * share[i], 1e-6);
        EXPECT_EQ(attack.Delay, PenetrationAP::BaseDelay + FixedPoint(static_cast<int>(i)) * FixedPoint::Tenth);
    }
    // The first damage lands on the third frame: 0.3 truncated lies below three frame steps.
    FixedPoint before = near->Status->Hp.Value();
    Frames(2);
    EXPECT_EQ(near->Status->Hp.Value(), before);
    Frames(1);
    EXPECT_LT(near->Status->Hp.Value(), before);
}

TEST_F(GunSkills, SpreadAPStrikesTheBlockAheadOnceAndShowsItsShells) {
    PlayerLogic* ship = AddSkillShip(0, 0, R"(<SpreadAP InitialCooldown="0"/>)");
    UnitLogic* inside = AddEnemy(EnemyId, 4, 0);
    UnitLogic* inside2 = AddEnemy(EnemyId, 5, 1);
    AddEnemy(EnemyId, 5, 2);
    AddEnemy(EnemyId, 6, 0);
    Frames(1);
    auto* skill = Active<SpreadAP>(ship);
    auto shots = Record(skill);
    auto shells = std::make_shared<std::vector<BulletInfoPtr>>();
    skill->ObserveBulletInfo().Subscribe([shells](const BulletInfoPtr& b) { shells->push_back(b); });
    ASSERT_TRUE(TryCast(skill, false));
    ASSERT_EQ(shots->size(), 2u);
    EXPECT_EQ((*shots)[0].attack->Target, inside);
    EXPECT_EQ((*shots)[1].attack->Target, inside2);
    Frames(3);
    // Row -1 is off the map: two waves of two shells.
    ASSERT_EQ(shells->size(), 4u);
    // (4, 0), (4, 1), then (5, 0), (5, 1): hits where an enemy stands.
    const bool hits[] = {true, false, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ((*shells)[i]->IsHit, hits[i]) << i;
    }
}

TEST_F(GunSkills, RapidShootFiresIntoAnEmptyBoxOnlyWhenAllowed) {
    struct Case {
        const char* xml;
        bool canCast;
        bool strict;
    };
    for (Case c : {Case{R"(<RapidShoot InitialCooldown="0"/>)", false, true},
                   Case{R"(<RapidShoot InitialCooldown="0" AlwaysCanCast="true"/>)", true, false}}) {
        session.reset();
        PlayerLogic* ship = AddSkillShip(0, 1, c.xml);
        Frames(1);
        auto* skill = Active<RapidShoot>(ship);
        EXPECT_EQ(skill->CanCast(), c.canCast) << c.xml;
        EXPECT_EQ(skill->CanCastStrict(), c.strict) << c.xml;
        if (c.canCast) {
            auto shots = Record(skill);
            skill->Cast();
            Frames(12);
            // Ten targetless shots, shown but harmless.
            ASSERT_EQ(shots->size(), 10u);
            EXPECT_EQ(shots->front().attack->Target, nullptr);
        }
    }
}

} // namespace
} // namespace zorvan

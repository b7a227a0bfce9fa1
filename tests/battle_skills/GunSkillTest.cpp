/*
 * Checks the gun skills from cast to published attack: when each shot comes, whom it targets, its
 * power and damage type, and the shells shown for it. A test adds a ship and enemies, runs one
 * frame so that they join the battle, records the skill's attack stream and then casts. Recording
 * has to start before the cast, because the first attacks are published while the cast runs.
 * Attacks are counted per struck unit, while shells are counted per cell, so the two lists can
 * differ in length.
 */
#include "SkillFixture.h"
#include "battle/skills/ArmourPiercingSkills.h"
#include "battle/skills/MultiShoot.h"
#include "battle/units/AnimData.h"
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
        // The subscription holds its own reference to the list, so a skill that goes on firing
        // after the caller has let go of the list still writes to live memory.
        auto shots = std::make_shared<std::vector<Shot>>();
        // The skill has to implement IObserveAttackInfo, since the result of the cast is used
        // directly. The index picks one of the skill's attack streams.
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
        // Built from whole frame steps so that the exact comparison holds: the third shot is due 2
        // * 3 = 6 steps, or 0.6 s, after the cast.
        EXPECT_EQ((*shots)[i].time, cast + FixedPoint(static_cast<int>(i) * 3) * FixedPoint::Tenth);
        EXPECT_TRUE(attack.IsHit);
        EXPECT_EQ(attack.DamageType, DamageType::ExLargeAP);
        EXPECT_EQ(attack.Target, enemy);
        EXPECT_EQ(attack.Power, ship->Status->GunPower->Final());
    }
    EXPECT_EQ(skill->FinalCooldown(), FixedPoint(24));
}

TEST_F(GunSkills, FocusAPIsReadyAtTwelveSecondsWithATargetAndItsCutInHoldsTheBattle) {
    struct Case {
        bool enemy;
        bool cutIns;
        int lateFrames;
        int heldFrames;
        double cooldown;
    };
    // A cut-in of 1.5 s and an attack motion whose event comes 0.4 s in: 19 held frames, or 4 with cut-ins off.
    for (Case c : {Case{true, true, 0, 19, 24}, Case{true, true, 40, 19, 20}, Case{true, false, 0, 4, 24},
                   Case{false, true, 0, 0, 0}}) {
        session.reset();
        Session().Assets.SkillCutInLength = FixedPoint(3) / FixedPoint(2);
        Manager().ShowPlayerCutIns = c.cutIns;
        PlayerLogic* ship = AddSkillShip(0, 1, R"(<FocusAP/>)");
        // The motion is set on the unit itself, so this has to be repeated for the new ship of
        // each round.
        ship->Status->SetAnimData(std::make_shared<const AnimData>(std::vector<AnimationTiming>{
            {UnitAnimMotionClass::ToName(UnitAnimMotion::Attack), FixedPoint::One, true, FixedPoint(4) / 10}}));
        // The ship joins the battle at the next frame, and its skill's first cooldown starts there.
        FixedPoint start = LsManager::FrameTime();
        // 111 + 8 + 1 = 120 frames make the 12 s of the first cooldown. The checks after the 8 and
        // after the 1 pin the very frame in which it ends.
        Frames(111);
        auto* skill = Active<FocusAP>(ship);
        UnitLogic* enemy = c.enemy ? AddEnemy(EnemyId, 4, 1) : nullptr;
        Frames(8);
        EXPECT_FALSE(skill->IsCooldownReady());
        Frames(1);
        EXPECT_NEAR((LsManager::FrameTime() - start).ToDouble(), 12, 1e-6);
        EXPECT_TRUE(skill->IsCooldownReady());
        EXPECT_EQ(skill->CanCast(), c.enemy) << "it needs its gun's target";
        // Without an enemy the skill is ready but may not cast, so there is nothing left to time
        // in this case.
        if (!c.enemy) {
            continue;
        }
        Frames(c.lateFrames);
        auto shots = Record(skill);
        FixedPoint cast = LsManager::FrameTime();
        int before = Session().Clock.FramesPlayed();
        ASSERT_TRUE(TryCast(skill, false));
        // Read before another frame runs. Waiting 40 frames after the skill was ready earns 4 s of
        // credit, so 24 - 4 = 20 is left.
        EXPECT_NEAR(skill->CurrentCooldown().ToDouble(), c.cooldown, 1e-6) << c.lateFrames;
        // The battle stands still while the cut-in and the motion play.
        FixedPoint hp = enemy->Status->Hp.Value();
        // The limit of 30 frames lies above the longest expected hold, 15 + 4 = 19, and ends the
        // loop if no shot comes.
        while (shots->empty() && Session().Clock.FramesPlayed() - before < 30) {
            EXPECT_EQ(LsManager::FrameTime(), cast);
            EXPECT_EQ(enemy->Status->Hp.Value(), hp);
            Frames(1);
        }
        ASSERT_EQ(shots->size(), 1u);
        // Frames played go on counting during a hold while battle time stands still, which is why
        // the hold is measured with this counter.
        EXPECT_EQ(Session().Clock.FramesPlayed() - before, c.heldFrames) << c.cutIns;
        EXPECT_EQ((*shots)[0].time, cast);
        // The other two shots follow 3 and 6 frames after the first, now that battle time moves
        // again.
        Frames(6);
        ASSERT_EQ(shots->size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ((*shots)[i].time - (*shots)[0].time, FixedPoint(static_cast<int>(i) * 3) * FixedPoint::Tenth);
            EXPECT_TRUE((*shots)[i].attack->IsHit);
        }
    }
}

TEST_F(GunSkills, TheBaseVolleyUsesTheDefaultWeaponsDamageType) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<MultiShoot InitialCooldown="0"/>)");
    AddEnemy(EnemyId, 4, 1);
    Frames(1);
    auto* skill = Active<MultiShoot>(ship);
    auto shots = Record(skill);
    ASSERT_TRUE(TryCast(skill, false));
    // No frame runs after the cast, so the volley has to be published during it. Its type is that
    // of the fixture's gun.
    ASSERT_EQ(shots->size(), 1u);
    EXPECT_EQ(shots->front().attack->DamageType, DamageType::ExLargeHE);
}

TEST_F(GunSkills, PenetrationAPWeakensAlongTheRowOneTenthApart) {
    PlayerLogic* ship = AddSkillShip(0, 1, R"(<PenetrationAP InitialCooldown="0"/>)");
    // The three are added out of order, so the expected near-to-far order can only come from their
    // positions. The fourth enemy stands in row 0, off the ship's row, and must not be struck.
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
    // The first hit has 2.5 times the gun's power, and each further one has half of the hit
    // before: 1.25, then 0.625.
    const double share[] = {2.5, 1.25, 0.625};
    for (size_t i = 0; i < 3; ++i) {
        const AttackInfo& attack = *(*shots)[i].attack;
        EXPECT_EQ(attack.Target, order[i]);
        EXPECT_NEAR(attack.Power.ToDouble(), gun.ToDouble() * share[i], 1e-6);
        // All three attacks are published at the cast; the tenth between them lies in their
        // delays, not in the time of publishing.
        EXPECT_EQ(attack.Delay, PenetrationAP::BaseDelay + FixedPoint(static_cast<int>(i)) * FixedPoint::Tenth);
    }
    // The first damage lands on the fourth frame: the delay lies one raw unit past three frame steps.
    FixedPoint before = near->Status->Hp.Value();
    Frames(3);
    EXPECT_EQ(near->Status->Hp.Value(), before);
    Frames(1);
    EXPECT_LT(near->Status->Hp.Value(), before);
}

TEST_F(GunSkills, SpreadAPStrikesTheBlockAheadOnceAndShowsItsShells) {
    PlayerLogic* ship = AddSkillShip(0, 0, R"(<SpreadAP InitialCooldown="0"/>)");
    UnitLogic* inside = AddEnemy(EnemyId, 4, 0);
    UnitLogic* inside2 = AddEnemy(EnemyId, 5, 1);
    // These two lie just outside the block, which covers columns 4 and 5 and reaches up to row 1:
    // one is a row too high, the other a column too far.
    AddEnemy(EnemyId, 5, 2);
    AddEnemy(EnemyId, 6, 0);
    Frames(1);
    auto* skill = Active<SpreadAP>(ship);
    auto shots = Record(skill);
    auto shells = std::make_shared<std::vector<BulletInfoPtr>>();
    skill->ObserveBulletInfo().Subscribe([shells](const BulletInfoPtr& b) { shells->push_back(b); });
    ASSERT_TRUE(TryCast(skill, false));
    // Both attacks are out before a frame has run, whereas the shells need the frames below for
    // their second wave.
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

TEST_F(GunSkills, SpreadAPStrikesABossOnceWhateverCellsItCovers) {
    Enemy row = EnemyRow(2, ShipType::BB, ArmorType::Heavy, 100000);
    // The row has to be complete before it is stored and the boss is created from it, since the
    // body size decides which cells the boss fills.
    row.EnemyType = EnemyType::Boss;
    row.BodySizeX = 1;
    row.BodySizeZ = 2;
    MemoryMaster::Put(rows.Enemies, row);
    PlayerLogic* ship = AddSkillShip(0, 0, R"(<SpreadAP InitialCooldown="0"/>)");
    // Two rows tall, over rows 0 and 1.
    UnitLogic* boss = AddEnemy(2, 4, 0);
    Frames(1);
    auto* skill = Active<SpreadAP>(ship);
    auto shots = Record(skill);
    std::vector<BulletInfoPtr> shells;
    skill->ObserveBulletInfo().Subscribe([&](const BulletInfoPtr& b) { shells.push_back(b); });
    ASSERT_TRUE(TryCast(skill, false));
    Frames(3);
    // The boss fills (4, 0) and (4, 1), yet it is one unit and takes one attack.
    ASSERT_EQ(shots->size(), 1u);
    EXPECT_EQ((*shots)[0].attack->Target, boss);
    // Both cells of the boss in the near wave show as hits.
    ASSERT_EQ(shells.size(), 4u);
    EXPECT_TRUE(shells[0]->IsHit);
    EXPECT_TRUE(shells[1]->IsHit);
    // The second wave falls on column 5, behind a boss that is one column deep.
    EXPECT_FALSE(shells[2]->IsHit);
    EXPECT_FALSE(shells[3]->IsHit);
}

TEST_F(GunSkills, RapidShootFiresIntoAnEmptyBoxOnlyWhenAllowed) {
    struct Case {
        const char* xml;
        bool canCast;
        bool strict;
    };
    // CanCastStrict is not simply a narrower CanCast: with no enemy in the box the two give
    // opposite answers, and AlwaysCanCast swaps them.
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
            // Twelve frames are enough for the whole burst of ten.
            Frames(12);
            // Ten targetless shots, shown but harmless.
            ASSERT_EQ(shots->size(), 10u);
            EXPECT_EQ(shots->front().attack->Target, nullptr);
        }
    }
}

} // namespace
} // namespace zorvan

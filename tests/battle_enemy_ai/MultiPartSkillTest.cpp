/*
 * Casts the skills of the multi-part boss one at a time and records what they emit. The fixture's
 * Cast puts the skill on a boss with an empty timeline, so nothing but the test triggers it. Tests
 * subscribe to the skill's positions or the caster's aircraft first, call TryCast, then advance
 * frames and compare times, cells or counts. Column picking is also tested directly, without a
 * cast.
 */
#include "BossFixture.h"
#include "battle/enemies/bosses/BossMultiPartSkills.h"
#include "battle/units/AircraftLogic.h"
#include "battle/units/UnitMethods.h"

#include <algorithm>
#include <set>

namespace zorvan {
namespace {

class MultiPartSkills : public BossFixture {
protected:
    // Does not cast, despite its name: it stores the skill before AddBoss, which would otherwise
    // supply a recording one, and lets one frame pass. The result is null when the XML yields
    // another type than T.
    template <typename T>
    T* Cast(const std::string& xml, int x = 6, int z = 1) {
        Session().Assets.EnemySkills[SkillId] = Asset<SkillLogic>(xml);
        UnitLogic* boss = AddBoss(R"(<EnemyTimeline/>)", x, z);
        caster = boss;
        Frames(1);
        return dynamic_cast<T*>(boss->ActiveSkills.at(0).get());
    }
    UnitLogic* caster = nullptr;
};

TEST_F(MultiPartSkills, ColumnStrikesWarnAtTheCastAndLandOneAfterAnother) {
    auto* skill = Cast<BossMultiPart01>(R"(<BossMultiPart01 InitialCooldown="0" DamageType="21" ReleaseDelay="1"/>)");
    ASSERT_TRUE(skill);
    std::vector<FixedVector> warnings;
    std::vector<std::pair<FixedPoint, FixedVector>> strikes;
    // Channel 0 carries the warnings and channel 1 the strikes. Both are subscribed before the
    // cast, because the warnings are sent during TryCast itself.
    skill->ObservePosition(0).Subscribe([&](FixedVector at) { warnings.push_back(at); });
    skill->ObservePosition(1).Subscribe([&](FixedVector at) { strikes.emplace_back(LsManager::FrameTime(), at); });
    FixedPoint cast = LsManager::FrameTime();
    ASSERT_TRUE(TryCast(skill, false));
    EXPECT_EQ(warnings, (std::vector<FixedVector>{{4, 0, 1}, {3, 0, 1}, {2, 0, 1}}));
    // The guns are silent during the wind-up.
    EXPECT_TRUE(caster->IsAttackPaused());
    // The strikes are due after about 1, 2 and 3 s; 31 frames leave one to spare.
    Frames(31);
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_EQ(strikes[0].second, FixedVector(4, 0, 1));
    EXPECT_EQ(strikes[2].second, FixedVector(2, 0, 1));
    EXPECT_EQ(strikes[1].first - strikes[0].first, FixedPoint::Tenth * FixedPoint(10));
    EXPECT_GE(strikes[0].first - cast, FixedPoint::One);
    EXPECT_FALSE(caster->IsAttackPaused());
}

TEST_F(MultiPartSkills, ACasterSunkDuringTheWindUpReleasesNothing) {
    auto* skill = Cast<BossMultiPart01>(R"(<BossMultiPart01 InitialCooldown="0" DamageType="21" ReleaseDelay="2"/>)");
    int strikes = 0;
    skill->ObservePosition(1).Subscribe([&](FixedVector) { ++strikes; });
    ASSERT_TRUE(TryCast(skill, false));
    Frames(5);
    // Half a second into a wind-up of 2 s. The 40 frames that follow run well past the release.
    caster->Dispose();
    Frames(40);
    EXPECT_EQ(strikes, 0);
}

TEST_F(MultiPartSkills, EachBlockOfTheBarrageStrikesEveryAllowedColumnOnce) {
    auto* skill = Cast<BossMultiPart02>(R"(<BossMultiPart02/>)");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->Range(), (std::vector<int>{0, 1, 2, 3}));
    std::vector<int> three = skill->PickColumns();
    EXPECT_EQ(std::set<int>(three.begin(), three.end()).size(), 3u);
    skill->LaunchCount = 6;
    std::vector<int> six = skill->PickColumns();
    ASSERT_EQ(six.size(), 6u);
    // Six launches over four columns make one full block, with each column once, and a second
    // block cut to two. Only within a block are columns distinct, so the last two differ from each
    // other but repeat earlier ones.
    EXPECT_EQ(std::set<int>(six.begin(), six.begin() + 4), (std::set<int>{0, 1, 2, 3}));
    EXPECT_NE(six[4], six[5]);
    skill->LaunchCount = 0;
    EXPECT_TRUE(skill->PickColumns().empty());

    // A filter of no column leaves nothing to strike, and no division by its size.
    session.reset();
    auto* none = Cast<BossMultiPart02>(R"(<BossMultiPart02 PosRange="0"/>)");
    EXPECT_TRUE(none->Range().empty());
    EXPECT_TRUE(none->PickColumns().empty());
}

TEST_F(MultiPartSkills, BarrageLaunchesFollowTheIntervalAndLandAfterTheirDelay) {
    auto* skill = Cast<BossMultiPart02>(R"(<BossMultiPart02 InitialCooldown="0" ReleaseDelay="0.1"/>)");
    std::vector<FixedPoint> launches;
    skill->ObservePosition(0).Subscribe([&](FixedVector) { launches.push_back(LsManager::FrameTime()); });
    ASSERT_TRUE(TryCast(skill, false));
    // Three launches a second apart need little more than 2 s, so 4 s would also reveal a fourth.
    Frames(40);
    ASSERT_EQ(launches.size(), 3u);
    EXPECT_EQ(launches[1] - launches[0], FixedPoint::Tenth * FixedPoint(10));
    EXPECT_EQ(launches[2] - launches[1], FixedPoint::Tenth * FixedPoint(10));
}

TEST_F(MultiPartSkills, BombersAreDrawnByWeightAndAnEmptyListLaunchesNothing) {
    for (bool empty : {false, true}) {
        session.reset();
        auto* skill = Cast<BossMultiPart04>(empty ? R"(<BossMultiPart04 InitialCooldown="0" ReleaseDelay="0.1"/>)"
                                                  : R"(<BossMultiPart04 InitialCooldown="0" ReleaseDelay="0.1"
            LaunchCount="200" LaunchInterval="0.1"><Bombers>
              <BomberInfo Weight="3" Skin="2"/><BomberInfo Weight="1" Torpedo="true" Skin="1"/>
            </Bombers></BossMultiPart04>)");
        ASSERT_TRUE(skill);
        int dive = 0;
        int torpedo = 0;
        caster->AircraftSubject.Subscribe([&](const std::shared_ptr<AircraftLogic>& group) {
            (dynamic_cast<TorpedoBomberLogic*>(group.get()) ? torpedo : dive) += 1;
        });
        ASSERT_TRUE(TryCast(skill, false));
        // 200 launches at 0.1 s take 200 frames; the other five cover the release delay.
        Frames(205);
        if (empty) {
            EXPECT_EQ(dive + torpedo, 0);
        } else {
            EXPECT_EQ(dive + torpedo, 200);
            // Weights 3 and 1 give dive bombers three quarters of 200, which is 150. The standard
            // deviation is about 6, so a margin of 25 allows for roughly four of them.
            EXPECT_NEAR(dive, 150, 25);
        }
    }
}

} // namespace
} // namespace zorvan

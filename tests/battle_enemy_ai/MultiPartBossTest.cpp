#include "BossFixture.h"
#include "battle/enemies/bosses/BossMultiPart.h"
#include "battle/units/DamageInfo.h"

namespace zorvan {
namespace {

class MultiPartBoss : public BossFixture {
protected:
    static constexpr int HandId = 1894;
    static constexpr int GuardId = 1895;

    void SetUp() override {
        BossFixture::SetUp();
        MemoryMaster::Put(rows.Enemies, EnemyRow(HandId, ShipType::CA, ArmorType::Heavy, 2000));
        MemoryMaster::Put(rows.Enemies, EnemyRow(GuardId, ShipType::DD, ArmorType::Heavy, 2000));
    }

    void Start(int topHand = HandId) {
        body = AddBoss(fmt::format(R"(<BossMultiPart TopHandId="{}" BottomHandId="{}" SleepGuardId="{}"/>)", topHand,
                                   HandId, GuardId));
        Frames(1);
    }
    static FixedPoint Percent(int n) { return FixedPoint(n) / FixedPoint(100); }
    bool Targetable(UnitLogic* unit) { return Manager().EnemyUnits.contains(unit->UnitId); }
    std::vector<UnitLogic*> Parts() {
        std::vector<UnitLogic*> parts;
        for (const auto& unit : Manager().Units()) {
            if (unit.get() != body && unit->Side() == UnitSide::Enemy) {
                parts.push_back(unit.get());
            }
        }
        return parts;
    }
    /// Beats a hand down to its floor.
    void Beat(UnitLogic* hand) { Hit(hand); }

    UnitLogic* body = nullptr;
};

TEST_F(MultiPartBoss, ThePartsStandBesideTheBodyAndDieWithIt) {
    Start();
    std::vector<UnitLogic*> parts = Parts();
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]->Pos(), FixedVector(5, 0, 2));
    EXPECT_EQ(parts[1]->Pos(), FixedVector(5, 0, 0));
    EXPECT_EQ(parts[2]->Pos(), FixedVector(5, 0, 1));
    // Only body and hands can be targeted while the boss is awake; the guard is never damaged.
    EXPECT_TRUE(Targetable(body) && Targetable(parts[0]) && Targetable(parts[1]));
    EXPECT_FALSE(Targetable(parts[2]));
    // A hand shields itself at half its HP.
    Beat(parts[0]);
    EXPECT_EQ(parts[0]->Status->HpRatio(), FixedPoint::Half);
    EXPECT_FALSE(Targetable(parts[0]));
}

TEST_F(MultiPartBoss, ItSleepsAtHalfHealsAndWakesOnlyWhenBothHandsAreBeaten) {
    Start();
    std::vector<UnitLogic*> parts = Parts();
    Hit(body);
    EXPECT_EQ(body->Status->HpRatio(), FixedPoint::Half);
    // Asleep from the next frame, the body being free to act.
    Frames(1);
    EXPECT_FALSE(Targetable(body));
    EXPECT_TRUE(Targetable(parts[2]));
    // Asleep, the body cannot be hurt; it heals 1 % every 3 s.
    Hit(body);
    EXPECT_EQ(body->Status->HpRatio(), FixedPoint::Half);
    Frames(90);
    EXPECT_EQ(body->Status->HpRatio(), FixedPoint::Half + Percent(3));
    // One hand at 1 HP is not enough.
    Beat(parts[0]);
    EXPECT_EQ(parts[0]->Status->Hp.Value(), FixedPoint::One);
    Frames(3);
    EXPECT_FALSE(Targetable(body));
    // Woken in the next frame at 53 %: the hands are full again and the next sleep waits at 3 %.
    Beat(parts[1]);
    Frames(1);
    EXPECT_TRUE(Targetable(body));
    EXPECT_EQ(parts[0]->Status->HpRatio(), FixedPoint::One);
    body->Status->SetHpRatio(Percent(4));
    Hit(body);
    EXPECT_EQ(body->Status->HpRatio(), Percent(3));
}

TEST_F(MultiPartBoss, WakingAtHalfOrBelowArmsNoSleepSoTheBodyCanSink) {
    Start();
    std::vector<UnitLogic*> parts = Parts();
    Hit(body);
    Frames(2);
    Beat(parts[0]);
    Beat(parts[1]);
    Frames(3);
    ASSERT_TRUE(Targetable(body));
    // Killing blows sink their target, as in a running battle.
    Manager().LastHitSubject.Subscribe([](const DamageInfoPtr& info) { info->Target()->Die(info); });
    Hit(body);
    Frames(1);
    EXPECT_TRUE(body->IsDisposed());
    for (UnitLogic* part : parts) {
        EXPECT_TRUE(part->IsDisposed());
    }
}

TEST_F(MultiPartBoss, AMissingHandCountsAsBeaten) {
    expectedErrors = 1;
    Start(1999);
    std::vector<UnitLogic*> parts = Parts();
    ASSERT_EQ(parts.size(), 2u);
    Hit(body);
    Frames(2);
    ASSERT_FALSE(Targetable(body));
    Beat(parts[0]);
    Frames(3);
    EXPECT_TRUE(Targetable(body));
}

} // namespace
} // namespace zorvan

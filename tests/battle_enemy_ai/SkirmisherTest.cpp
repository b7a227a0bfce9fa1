#include "AiFixture.h"
#include "battle/enemies/bosses/BossTypes.h"
#include "battle/sample/ContentFolder.h"
#include "battle/units/AttackInfo.h"
#include "battle/units/DamageInfo.h"
#include "battle/units/GridMethods.h"

namespace zorvan {
namespace {

/// The sample skirmisher's machine on a battle of the test's own.
class Skirmisher : public AiFixture {
protected:
    void SetUp() override {
        AiFixture::SetUp();
        RegisterBossTypes();
        Enemy row = *rows.Enemies.at(EnemyId);
        row.AIType = "Skirmisher";
        MemoryMaster::Put(rows.Enemies, row);
        ContentFolder content(ZORVAN_BATTLE_CONTENT);
        std::vector<Diagnostic> diagnostics;
        Session().Assets.AITemplates["Skirmisher"] =
            ReadDataAssetAs<EnemyAI>(*content.Read("Battle/AI/Skirmisher"), "Skirmisher", diagnostics);
        EXPECT_TRUE(diagnostics.empty());
        UseSkill(0, 6);
    }
    /// Created as the scenario does: it slips in and registers after its spawn delay.
    UnitLogic* Spawn(int x, int z) {
        CreateEnemyInfo info = CreateEnemyInfo::New(EnemyId, 1, 1).SetPos(x, z);
        return Manager().CreateEnemyUnit(info, true, true, true);
    }
};

TEST_F(Skirmisher, ItRegistersAfterTwoSecondsAdvancesUntilInRangeCastsAndFallsBackWhenHurt) {
    PlayerLogic* ship = AddShip(Unit(ShipId, 2, 1, 1000000, {GunId}));
    UnitLogic* enemy = Spawn(7, 1);
    Frames(19);
    EXPECT_FALSE(enemy->IsRegistered());
    EXPECT_FALSE(enemy->TargetPos.has_value());
    Frames(2);
    ASSERT_TRUE(enemy->IsRegistered());
    // Its first step heads for column 3, the front of its area, and it aims at the ship.
    Frames(1);
    EXPECT_EQ(enemy->TargetPos, FixedVector(3, 0, 1));
    EXPECT_EQ(enemy->PriorityTarget.Value(), ship);
    // Its short gun reaches the ship before column 3; it stops there and casts.
    for (int i = 0; i < 200 && Skill(enemy)->casts.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(Skill(enemy)->casts.empty());
    EXPECT_GT(RoundToCell(enemy->Pos()).x, FixedPoint(3));
    // Below 35 % it falls back one cell when it still reaches the ship from there.
    FixedVector at = RoundToCell(enemy->Pos());
    ship->SetPos(at - FixedVector(2, 0, 0));
    enemy->Status->SetHpRatio(FixedPoint(3) / FixedPoint(10));
    // Once its strike has had time to land, it leaves the wind-down and checks its HP again.
    for (int i = 0; i < 60 && enemy->TargetPos != at + FixedVector(1, 0, 0); ++i) {
        Frames(1);
    }
    EXPECT_EQ(enemy->TargetPos, at + FixedVector(1, 0, 0));
    EXPECT_TRUE(enemy->IsAttackPaused());
}

// Hurt where a cell back would lose the ship, it stands and fights on from the nearest cell that reaches her.
TEST_F(Skirmisher, HurtWithoutARetreatItClosesOnTheNearestCellThatReaches) {
    PlayerLogic* ship = AddShip(Unit(ShipId, 2, 1, 1000000, {GunId}));
    UnitLogic* enemy = Spawn(7, 1);
    for (int i = 0; i < 300 && Skill(enemy)->casts.empty(); ++i) {
        Frames(1);
    }
    ASSERT_FALSE(Skill(enemy)->casts.empty());
    FixedVector at = RoundToCell(enemy->Pos());
    // A row aside, two columns ahead: out of its reach from where it stands and from the cell behind.
    FixedPoint row = at.z == FixedPoint::Zero ? FixedPoint::One : at.z - FixedPoint::One;
    ship->SetPos(FixedVector(at.x - FixedPoint(2), 0, row));
    enemy->Status->SetHpRatio(FixedPoint(3) / FixedPoint(10));
    FixedVector nearest(at.x, 0, row);
    for (int i = 0; i < 80 && enemy->TargetPos != nearest; ++i) {
        Frames(1);
    }
    EXPECT_EQ(enemy->TargetPos, nearest);
}

TEST_F(Skirmisher, ItsMachineStopsWhenItSinks) {
    AddShip(Unit(ShipId, 0, 1, 1000000, {GunId}));
    UnitLogic* enemy = Spawn(7, 1);
    Frames(22);
    ASSERT_TRUE(enemy->TargetPos.has_value());
    Manager().LastHitSubject.Subscribe([](const DamageInfoPtr& info) { info->Target()->Die(info); });
    auto hit = AttackInfo::NewProcedure();
    hit->SetSource(Manager().PlayerCache.empty() ? enemy : Manager().PlayerCache.front())
        .SetTarget(enemy)
        .SetDamageType(DamageType::Special)
        .SetPower(10000000)
        .SetIsHit(true);
    hit->Apply();
    size_t casts = Skill(enemy)->casts.size();
    Frames(100);
    EXPECT_EQ(Skill(enemy)->casts.size(), casts);
}

} // namespace
} // namespace zorvan

/*
 * Checks the handles that take views from a pool: when a handle may give its instance back, how a
 * delayed return follows the battle's clock, and how trails are emptied for reuse. The fixture
 * picks one pooled view, and the first two tests ask its pool, not the handle, whether the
 * instance is out. The reuse test depends on its order of calls, because the pool hands the same
 * instance to one handle after another.
 */
#include "battle/view/Spawner.h"

#include "BattleClient.h"
#include "battle/units/GameManager.h"
#include "battle/view/BattleViewAssets.h"
#include "battle/view/UIManager.h"
#include "battle/view/effects/TrailEffect.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pool.h"

namespace zorvan {

namespace {

/// Handles on pooled views in the running sample battle.
class SpawnerTest : public StartedBattleClient {
protected:
    // The name is checked before the pool is looked up, so a missing name stops here with pool
    // still null.
    void Started() override {
        name = BattleViewAssets::Instance()->Core("GridMove");
        ASSERT_FALSE(name.empty());
        pool = &BattleViewAssets::Instance()->PoolOf(name);
    }
    // Asks about the instance, not about this handle's claim on it: an old handle also reads as
    // out while a newer one holds the same instance.
    bool Out(const Spawner& spawner) { return spawner.Transform() && pool->IsSpawned(*spawner.Transform()); }

    std::string name;
    Pool* pool = nullptr;
};

TEST_F(SpawnerTest, AHandleReturnsItsInstanceOnceAndNeverOneSpawnedAgainForAnother) {
    Spawner first(name);
    ASSERT_TRUE(first && Out(first));
    Object* instance = first.Transform();
    // Someone else returns it and it goes out again to a new user.
    pool->Despawn(*instance);
    Spawner second(name);
    ASSERT_EQ(second.Transform(), instance) << "the pool hands out the instance it just got back";
    // One return and one new spawn lie between the two handles, and the state has moved by two.
    // This is what tells the old handle from the new although both point at the same object.
    EXPECT_EQ(second.State(), first.State() + 2);
    first.Despawn();
    EXPECT_TRUE(Out(second)) << "the old handle leaves the new user's instance alone";
    EXPECT_FALSE(first.IsSpawned());
    second.Despawn();
    EXPECT_FALSE(Out(second));
    Spawner third(name);
    ASSERT_EQ(third.Transform(), instance);
    second.Despawn();
    EXPECT_TRUE(Out(third)) << "a second return of one handle does nothing";
    third.Despawn(FixedPoint::Zero);
    EXPECT_FALSE(Out(third)) << "no delay returns it inside the call";

    // The pool and the return action handed out along the chain.
    Pool* from = nullptr;
    // Filled through the chain below, so both variables have to exist before it runs.
    std::function<void()> giveBack;
    Spawner fourth(name);
    fourth.SetLocalScale(glm::vec3(1)).OutPool(from).OutDespawn(giveBack);
    EXPECT_EQ(from, pool);
    ASSERT_TRUE(giveBack && Out(fourth));
    giveBack();
    EXPECT_FALSE(Out(fourth));
}

TEST_F(SpawnerTest, ADelayedReturnCountsBattleTimeAndWaitsWhileTheBattleIsPaused) {
    Spawner spawner(name);
    ASSERT_TRUE(Out(spawner));
    // 3/10 is 0.3 s of battle time. 0.2 s pass first, the paused second adds nothing, and the 0.3
    // s after the popup closes bring the sum to 0.5 s, past the delay.
    spawner.Despawn(FixedPoint(3) / FixedPoint(10));
    Seconds(0.2);
    EXPECT_TRUE(Out(spawner));
    UIManager::OpenPopup();
    Seconds(1);
    EXPECT_TRUE(Out(spawner)) << "the pause popup holds the battle's clock";
    UIManager::ClosePopup();
    Seconds(0.3);
    EXPECT_FALSE(Out(spawner));
}

TEST_F(SpawnerTest, ClearingTrailsEmptiesTheStreaksThatEffectTemplatesDraw) {
    Spawner missile("Battle/Effect/EnemyMissile");
    ASSERT_TRUE(missile.Transform());
    auto* trail = missile.Transform()->GetComponent<TrailEffect>();
    ASSERT_NE(trail, nullptr);
    for (int step = 0; step < 5; ++step) {
        // A frame has to run after each move for the trail to take up the new position.
        missile.SetPositionByOffset(glm::vec3(0.3f, 0, 0));
        Frames(1);
    }
    ASSERT_GT(trail->PointCount(), 1u);
    missile.ClearTrails();
    EXPECT_EQ(trail->PointCount(), 0u) << "a reused missile starts without a streak from where it was";
    missile.Despawn();
}

} // namespace

} // namespace zorvan

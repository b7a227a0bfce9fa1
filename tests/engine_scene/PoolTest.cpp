/*
 * Checks that an object pool hands back the same instance after a return, tells the components on
 * it about each spawn and return, and spreads preloading over frames. A component that counts its
 * callbacks is built from a one-object template, and the tests compare those counts and the pool's
 * idle and pending numbers as the world is stepped by hand.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/Reflection.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

class Shell : public Component, public PoolReceiver {
public:
    int enables = 0;
    int spawns = 0;
    int returns = 0;
    static void Reflect(TypeBuilder<Shell>&) {}
    void OnSpawned(Pool&) override { ++spawns; }
    void OnDespawned(Pool&) override { ++returns; }

protected:
    void OnEnable() override { ++enables; }
};

struct PoolTest : ::testing::Test {
    ManualClock clock;
    World world{clock};
    TemplateLibrary templates{TypeRegistry::Instance()};
    PoolManager pools{world, templates};

    void SetUp() override {
        // The registry is a process-wide singleton while SetUp runs before each test, so the type
        // is registered on the first run and found on later ones.
        if (!TypeRegistry::Instance().Find("Shell")) {
            TypeRegistry::Instance().Register<Shell>("Shell");
        }
        ASSERT_TRUE(templates.AddText(R"(<Template name="Shell"><Object name="Shell"><Shell/></Object></Template>)",
                                      "shell.xml"));
    }
};

TEST_F(PoolTest, ReusesReturnedInstancesAndTellsTheirComponents) {
    Pool& pool = pools.Default();
    Object* first = pool.Spawn("Shell");
    ASSERT_NE(first, nullptr);
    Shell& shell = *first->GetComponent<Shell>();
    EXPECT_TRUE(pool.IsSpawned(*first));
    EXPECT_TRUE(pool.Despawn(*first));
    EXPECT_FALSE(pool.Despawn(*first)) << "a second return is ignored";
    EXPECT_FALSE(first->ActiveSelf());
    Object* again = pool.Spawn("Shell");
    EXPECT_EQ(again, first);
    EXPECT_EQ(shell.spawns, 2);
    EXPECT_EQ(shell.returns, 1);
    EXPECT_EQ(shell.enables, 2) << "every spawn enables";
    EXPECT_EQ(pool.Spawn("Missing"), nullptr);
}

TEST_F(PoolTest, PreloadsOneInstancePerFrame) {
    Pool& pool = pools.Get("Effects");
    pool.Preload("Shell", 3);
    EXPECT_EQ(pool.PendingPreloads(), 3);
    world.RunFrame();
    EXPECT_EQ(pool.IdleCount("Shell"), 1);
    world.RunFrame();
    world.RunFrame();
    EXPECT_EQ(pool.IdleCount("Shell"), 3);
    EXPECT_EQ(pool.PendingPreloads(), 0);
    // Three instances are idle and two are asked for, so nothing is queued; a preload tops up to a
    // count instead of adding to it.
    pool.Preload("Shell", 2);
    EXPECT_EQ(pool.PendingPreloads(), 0) << "enough are idle already";
}

} // namespace
} // namespace zorvan

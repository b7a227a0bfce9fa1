/*
 * Checks what pooled templates do while battle time stands still but drawn time runs on. Renders
 * moves the clock and Frames moves the battle, so each test can advance one without the other.
 * Hold stops the battle through LsManager, and the tests then watch whether pooled objects are
 * returned and whether particle systems are playing, paused or finished.
 */
#include "EffectsFixture.h"
#include "battle/lockstep/LsManager.h"
#include "battle/view/BattleViewTypes.h"
#include "battle/view/Despawner.h"
#include "battle/view/LsSynchronizer.h"
#include "battle/view/effects/ParticleEffect.h"
#include "engine/scene/Pool.h"

#include <gtest/gtest.h>

namespace zorvan {

namespace {

// The two lives differ only in the time they count. Running emits for 5 s and so outlasts its
// test, while Burst, with 0.1 s of emission and particles living 0.1 s, is over after 0.2 s.
constexpr const char* Templates = R"(<Templates>
  <Template name="BattleLife"><Object name="BattleLife"><Despawner delay="0.3" useLsTime="true"/></Object></Template>
  <Template name="ClockLife"><Object name="ClockLife"><Despawner delay="0.3" useLsTime="false"/></Object></Template>
  <Template name="Sparks">
    <Object name="Sparks">
      <LsSynchronizer/>
      <Object name="Running"><ParticleEffect duration="5" rateOverTime="20"/></Object>
      <Object name="Burst"><ParticleEffect duration="0.1" rateOverTime="20" startLifetime="0.1,0.1"/></Object>
    </Object>
  </Template>
</Templates>)";

/// Templates' own parts that follow the battle's pause: the self-returning lifetime and the freezer of what a
/// template animates.
class PauseFollowers : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        RegisterBattleViewTypes(TypeRegistry::Instance());
        AddTemplates(Templates);
    }
    /// A cut-in's hold of the battle: 1.2 s in which battle time stands.
    void Hold() {
        // 1.2 s are twelve battle frames, and the frame that follows is already the first of them,
        // so a test has eleven left before battle time moves again.
        LsManager::Skip(Tenths(12));
        Frames(1);
        ASSERT_TRUE(LsManager::Paused());
    }
    ParticleSystem& Emitter(Object& sparks, const char* name) {
        return sparks.Find(name)->GetComponent<ParticleEffect>()->System();
    }
};

TEST_F(PauseFollowers, ALifeInBattleTimeWaitsOutAHoldAndOneInClockTimeDoesNot) {
    Hold();
    Object* battle = pool->Spawn("BattleLife", &effects);
    Object* clock = pool->Spawn("ClockLife", &effects);
    ASSERT_TRUE(battle && clock);
    Renders(15);
    EXPECT_FALSE(pool->IsSpawned(*clock)) << "0.3 s of the clock have passed";
    Frames(11);
    EXPECT_TRUE(pool->IsSpawned(*battle)) << "no battle time has passed while held";
    // A life of 0.3 s needs three moving frames; the fourth is to spare.
    Frames(4);
    EXPECT_FALSE(pool->IsSpawned(*battle));
}

TEST_F(PauseFollowers, AnEffectSpawnedDuringAPauseStandsUntilItEndsAndAFinishedOneStaysFinished) {
    Object* sparks = pool->Spawn("Sparks", &effects);
    ASSERT_TRUE(sparks);
    Renders(10);
    EXPECT_TRUE(Emitter(*sparks, "Running").IsPlaying());
    EXPECT_FALSE(Emitter(*sparks, "Burst").IsPlaying()) << "its tenth of a second is over";
    Hold();
    Render();
    EXPECT_TRUE(Emitter(*sparks, "Running").IsPaused());
    // One spawned while the battle stands starts frozen.
    Object* late = pool->Spawn("Sparks", &effects);
    ASSERT_TRUE(late);
    Render();
    EXPECT_TRUE(Emitter(*late, "Running").IsPaused());
    // Together with the frame inside Hold these make thirteen, one past the end of the hold.
    Frames(12);
    Render();
    EXPECT_TRUE(Emitter(*sparks, "Running").IsPlaying());
    EXPECT_TRUE(Emitter(*late, "Running").IsPlaying());
    // Ending the pause must resume just the systems that the pause stopped. Playing every system
    // again would restart this one.
    EXPECT_FALSE(Emitter(*sparks, "Burst").IsPlaying()) << "a finished burst does not start again";
}

} // namespace

} // namespace zorvan

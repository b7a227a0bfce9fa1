/*
 * Plays whole sample stages without a window into their steps: each run must load, reach a result
 * and log no error, and a repeated seed must give the same hash.
 */
#include "core/Log.h"
#include "sample/BattleRun.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvan {
namespace {

/// The sample stages of the enemies with their own behaviour, played whole on auto.
class SampleStages : public ::testing::Test {
protected:
    // The error count outlives a single test, so it is cleared first.
    void SetUp() override { Log::ResetErrorCount(); }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    RunResult Play(const std::string& stage, int32_t seed) {
        RunOptions options;
        options.stage = stage;
        options.seed = seed;
        return RunBattle(content, options);
    }

    ContentFolder content{ZORVAN_BATTLE_CONTENT};
};

TEST_F(SampleStages, EveryStagePlaysToItsEndOverManySeedsAndRepeatsExactly) {
    for (const char* stage : {"150", "151", "152"}) {
        for (int32_t seed = 1; seed <= 6; ++seed) {
            RunResult run = Play(stage, seed);
            ASSERT_TRUE(run.ok) << "stage " << stage << " seed " << seed;
            EXPECT_NE(run.result, GameResult::None) << "stage " << stage << " seed " << seed;
            // One repeat per stage is enough to compare hashes and keeps the total at 21 battles
            // instead of 36.
            if (seed == 1) {
                EXPECT_EQ(Play(stage, seed).hash, run.hash) << "stage " << stage;
            }
        }
    }
}

} // namespace
} // namespace zorvan

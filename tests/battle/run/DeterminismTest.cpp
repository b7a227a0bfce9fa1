/*
 * Plays whole battles through RunBattle and compares the state's hash after every frame, so two
 * runs that part for a while and end alike still count as different. Play collects the hashes; the
 * tests then compare runs of one seed, of two seeds, and of a battle against its own recorded
 * orders. The text form of those orders is tested for its round trip and its refusals.
 */
#include "core/Log.h"
#include "sample/BattleRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zorvan {
namespace {

/// Whole sample battles on auto, frame by frame.
class Determinism : public ::testing::Test {
protected:
    // The error count belongs to Log and not to the fixture, so it is cleared before each test.
    // TearDown then fails a test that logged an error even if its hashes agree.
    void SetUp() override { Log::ResetErrorCount(); }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// The hash after every frame of one battle.
    RunResult Play(const std::string& stage, int32_t seed, std::vector<std::string>& hashes,
                   const std::vector<RecordedInput>* replay = nullptr) {
        RunOptions options;
        options.stage = stage;
        options.seed = seed;
        options.frameHashes = true;
        options.dump = true;
        options.replay = replay;
        options.onFrameHash = [&](int frame, const std::string& hash) {
            // Frames come numbered from 1 without a gap, so the caller must pass an empty list.
            EXPECT_EQ(frame, static_cast<int>(hashes.size()) + 1);
            hashes.push_back(hash);
        };
        return RunBattle(content, options);
    }

    ContentFolder content{ZORVAN_BATTLE_CONTENT};
};

TEST_F(Determinism, TheSameSeedGivesTheSameStateOnEveryFrame) {
    for (const char* stage : {"1", "2"}) {
        std::vector<std::string> first;
        std::vector<std::string> second;
        RunResult a = Play(stage, 5, first);
        RunResult b = Play(stage, 5, second);
        ASSERT_TRUE(a.ok && b.ok) << "stage " << stage;
        EXPECT_EQ(first, second) << "stage " << stage;
        EXPECT_EQ(a.hash, b.hash);
        EXPECT_EQ(a.dump, b.dump);
        // Exactly one hash was reported for each frame played.
        EXPECT_EQ(a.frames, static_cast<int>(first.size()));
        EXPECT_FALSE(a.inputs.empty()) << "the auto-battle AI gave orders";
    }
    std::vector<std::string> fives;
    std::vector<std::string> sixes;
    Play("1", 5, fives);
    Play("1", 6, sixes);
    EXPECT_NE(fives, sixes) << "another seed plays another battle";
}

TEST_F(Determinism, RecordedOrdersReplayTheBattleWithoutTheAI) {
    std::vector<std::string> played;
    RunResult original = Play("1", 3, played);
    ASSERT_TRUE(original.ok);
    std::vector<RecordedInput> inputs;
    std::string error;
    // The orders pass through their text form, so the replay also shows that the text keeps what
    // the battle needs.
    ASSERT_TRUE(ParseInputs(FormatInputs(original.inputs), inputs, error)) << error;
    ASSERT_EQ(inputs.size(), original.inputs.size());
    std::vector<std::string> replayed;
    RunResult replay = Play("1", 3, replayed, &inputs);
    EXPECT_EQ(replayed, played);
    EXPECT_EQ(replay.result, original.result);
    EXPECT_EQ(replay.dump, original.dump);
}

TEST_F(Determinism, MalformedRecordsAreRefusedWithTheirLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"3 move 1 2\n", "line 1: a move needs x, z and its auto flag"},
        {"3 skill 1\n\n2 skill 1\n", "line 3: frames must not go back"},
        {"1 fire 2\n", "line 1: unknown kind 'fire'"},
        {"x skill 1\n", "line 1: expected a frame, a kind and a unit"},
    };
    for (const Case& c : cases) {
        std::vector<RecordedInput> inputs;
        std::string error;
        EXPECT_FALSE(ParseInputs(c.text, inputs, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

} // namespace
} // namespace zorvan

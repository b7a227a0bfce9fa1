#include "BattleClient.h"
#include "battle/flow/BattleSession.h"
#include "battle/units/BattleState.h"
#include "sample/BattleRun.h"

#include <map>

namespace zorvan {

namespace {

using BattlePurityTest = BattleClient;

// Nearly the whole battle (it ends near frame 630): combat, cut-ins and sinkings, and the views torn down with it.
constexpr int FrameCount = 620;

std::map<int, std::string> HeadlessHashes() {
    ContentFolder content(ZORVAN_BATTLE_CONTENT);
    RunOptions options;
    options.stage = "1";
    options.seed = 7;
    options.maxFrames = FrameCount;
    options.frameHashes = true;
    std::map<int, std::string> hashes;
    options.onFrameHash = [&](int frame, const std::string& hash) { hashes[frame] = hash; };
    RunBattle(content, options);
    // Stopping early is what this run asks for.
    Log::ResetErrorCount();
    return hashes;
}

// The views follow the battle and never feed it: with them, at either frame rate, every frame a view shows has the
// state of the battle played without any view.
TEST_F(BattlePurityTest, TheViewsLeaveEveryFrameOfTheBattleAsItIsWithoutThem) {
    std::map<int, std::string> expected = HeadlessHashes();
    ASSERT_EQ(expected.size(), static_cast<size_t>(FrameCount));
    for (int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        Open("1", rate);
        BattleSetup::Next().autoPlay = AutoPlayType::Auto;
        std::map<int, std::string> seen;
        for (int step = 0; step < 40 * rate && seen.size() < expected.size(); ++step) {
            Frames(1);
            BattleSession* session = BattleScreen::Instance() ? BattleScreen::Instance()->Session() : nullptr;
            if (session && session->Clock.FramesPlayed() > 0 && !seen.count(session->Clock.FramesPlayed())) {
                seen[session->Clock.FramesPlayed()] = BattleStateHash();
            }
        }
        // A rendered frame that catches up on a slow machine plays two battle frames or more; only the last is
        // seen. Every frame seen must match.
        EXPECT_GE(seen.size() * 2, expected.size());
        for (const auto& [frame, hash] : expected) {
            if (seen.count(frame)) {
                ASSERT_EQ(seen[frame], hash) << "frame " << frame;
            }
        }
        EXPECT_EQ(Log::ErrorCount(), 0);
        Close();
    }
}

} // namespace

} // namespace zorvan

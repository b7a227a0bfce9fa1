/*
 * Plays boss stages through the client with their views and holds the result against the
 * simulation. The first test gathers one state hash per battle frame from a run without views,
 * then opens the same stage at two display rates and matches frame by frame. The second compares
 * where a view stands with where its unit stands in the simulation, and the last plays on and
 * takes pictures. Each opens its stage, sets auto play on the next setup and only then steps
 * frames.
 */
#include "BattleClient.h"
#include "battle/flow/BattleSession.h"
#include "battle/units/BattleState.h"
#include "battle/units/GameManager.h"
#include "battle/units/UnitLogic.h"
#include "battle/view/UnitVisual.h"
#include "sample/BattleRun.h"

#include <map>
#include <set>

namespace zorvan {
namespace {

using BossViewTest = BattleClient;

std::map<int, std::string> HeadlessHashes(const std::string& stage, int frames) {
    ContentFolder content(ZORVAN_BATTLE_CONTENT);
    RunOptions options;
    options.stage = stage;
    options.seed = 7;
    options.maxFrames = frames;
    options.frameHashes = true;
    std::map<int, std::string> hashes;
    options.onFrameHash = [&](int frame, const std::string& hash) { hashes[frame] = hash; };
    RunBattle(content, options);
    // Stopping early is what this run asks for.
    Log::ResetErrorCount();
    return hashes;
}

// The leviathan's escorts register on battle time and its second body takes over inside the simulation, so the
// battle with views at either frame rate is the battle without them, frame by frame.
TEST_F(BossViewTest, SummonsAndTheBodyChangePlayTheSameAtThirtyAndSixtyFrames) {
    constexpr int FrameCount = 450;
    std::map<int, std::string> expected = HeadlessHashes("151", FrameCount);
    ASSERT_EQ(expected.size(), static_cast<size_t>(FrameCount));
    for (int rate : {30, 60}) {
        SCOPED_TRACE(rate);
        Open("151", rate);
        BattleSetup::Next().autoPlay = AutoPlayType::Auto;
        std::map<int, std::string> seen;
        // The bound is a minute of display frames at either rate, so a battle that stalls ends in
        // a failed comparison and not in an endless loop.
        for (int step = 0; step < 60 * rate && seen.size() < expected.size(); ++step) {
            Frames(1);
            BattleSession* session = BattleScreen::Instance() ? BattleScreen::Instance()->Session() : nullptr;
            int played = session ? session->Clock.FramesPlayed() : 0;
            // More than one display step can fall on the same battle frame, so only the first
            // sight of a number is hashed.
            if (played > 0 && !seen.count(played)) {
                seen[played] = BattleStateHash();
                // One rate is enough for pictures; the second round would use the same names.
                if (rate == 30 && (played == 150 || played == 300)) {
                    Shot("boss-1891-" + std::to_string(played));
                }
            }
        }
        for (const auto& [frame, hash] : expected) {
            ASSERT_EQ(seen[frame], hash) << "frame " << frame;
        }
        EXPECT_EQ(Log::ErrorCount(), 0);
        Close();
    }
}

// The escorts the leviathan calls slide in from beyond the field onto its column, whatever column that is.
TEST_F(BossViewTest, TheLeviathansEscortsSlideInFromBeyondTheField) {
    Open("151", 30);
    BattleSetup::Next().autoPlay = AutoPlayType::Auto;
    int boss = -1;
    std::set<int> seen;
    for (int step = 0; step < 30 * 60 && seen.size() < 2; ++step) {
        Frames(1);
        if (!GameManager::Instance()) {
            continue;
        }
        for (const auto& [id, unit] : GameManager::SpawningEnemies()) {
            // The space after the number keeps a longer number with the same start from matching.
            if (boss < 0 && unit->Name.find("#1891 ") != std::string::npos) {
                boss = id;
            }
            bool escort =
                unit->Name.find("#701 ") != std::string::npos || unit->Name.find("#702 ") != std::string::npos;
            // The insert comes last on purpose: a unit counts as seen only once the boss is known
            // and the unit is an escort with a later id. Each escort is thus measured once, on the
            // first step that finds it.
            if (boss < 0 || id <= boss || !escort || !seen.insert(id).second) {
                continue;
            }
            UnitVisual* view = UnitVisual::Get(unit);
            ASSERT_NE(view, nullptr);
            EXPECT_GT(view->GetObject().transform.Position().x, unit->Pos().x.ToFloat() + 1) << unit->Name;
        }
    }
    EXPECT_FALSE(seen.empty()) << "the leviathan called its escorts";
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(BossViewTest, TheCitadelSleepsAndWakesWithItsViews) {
    Open("152", 30);
    BattleSetup::Next().autoPlay = AutoPlayType::Auto;
    for (int second = 1; second <= 45; ++second) {
        Seconds(1);
        // Pictures at 15, 30 and 45 seconds.
        if (second % 15 == 0) {
            Shot("boss-1991-" + std::to_string(second));
        }
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

} // namespace
} // namespace zorvan

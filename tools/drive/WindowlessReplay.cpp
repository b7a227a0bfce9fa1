/*
 * Records one battle through two static hooks and later simulates it again from the same start
 * data, seed and frames. The load hook copies the setup, the frame hook collects the input, and
 * `FrameHash` stores what the client's state was after each frame. `Replay` feeds the frames to a
 * session of its own and compares hashes as it goes, turning to the text dumps only to show where
 * two states part. `Record` must therefore come before the battle loads, and `Replay` after it has
 * been played.
 */
#include "WindowlessReplay.h"

#include "battle/flow/BattleSession.h"
#include "battle/flow/LobbyManager.h"
#include "battle/flow/PreloadManager.h"
#include "battle/flow/scene/BattleScreen.h"
#include "battle/flow/scene/BattleSetup.h"
#include "battle/lockstep/LsRand.h"
#include "battle/sample/ContentFolder.h"
#include "battle/units/BattleMaster.h"
#include "battle/units/BattleState.h"
#include "battle/units/GameData.h"
#include "battle/units/UnitData.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

/// A copy that the battle cannot change under the recording: the deck's units and their weapons too.
std::shared_ptr<GameData> DeepCopy(const GameData& game) {
    // Copying `GameData` copies only the pointers in its deck, so each unit, and then each weapon,
    // is replaced by a clone. Empty slots stay empty.
    auto copy = std::make_shared<GameData>(game);
    for (std::shared_ptr<UnitData>& unit : copy->PlayerDeck) {
        if (unit) {
            unit = std::make_shared<UnitData>(*unit);
            for (std::shared_ptr<WeaponData>& weapon : unit->Weapons) {
                if (weapon) {
                    weapon = std::make_shared<WeaponData>(*weapon);
                }
            }
        }
    }
    return copy;
}

/// The first line where the client's state and the replay's part, with the lines of the sections around it.
std::string FirstDifference(const std::string& client, const std::string& replay) {
    std::istringstream a(client), b(replay);
    std::string lineA, lineB;
    std::vector<std::string> before;
    while (true) {
        bool moreA = static_cast<bool>(std::getline(a, lineA));
        bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) {
            return {};
        }
        // The flags come first because a failed `getline` can leave the old line in its string:
        // "a" against "a\na" would otherwise look equal on the second pass.
        if (!moreA || !moreB || lineA != lineB) {
            std::string text = "\n  the first difference, after:";
            for (const std::string& line : before) {
                text += "\n    " + line;
            }
            text += "\n  client: " + (moreA ? lineA : std::string("(end)"));
            text += "\n  replay: " + (moreB ? lineB : std::string("(end)"));
            return text;
        }
        before.push_back(lineA);
        if (before.size() > 6) {
            before.erase(before.begin());
        }
    }
}

} // namespace

void WindowlessReplay::Record() {
    BattleScreen::LoadWatch = [this](const BattleSetup& setup) {
        if (game) {
            // A second battle ends the recording of the first.
            playing = false;
        } else if (setup.game) {
            game = DeepCopy(*setup.game);
            seed = setup.seed;
        }
    };
    LsManager::PlayedFrameWatch = [this](const proto::GameFrame* frame) {
        // Frames of a later battle are not this one's.
        if (!game || (!playing && !frames.empty())) {
            return;
        }
        if (frames.empty()) {
            playing = true;
            multiPlayer = GameManager::IsMultiPlayer();
            playerId = GameManager::PlayerId();
        }
        // A frame without input keeps its place as an empty entry; dropping it would shift every
        // later frame in the replay.
        frames.push_back(frame ? std::optional<proto::GameFrame>(*frame) : std::nullopt);
    };
}

void WindowlessReplay::FrameHash(int frame, const std::string& hash) {
    // The dump is taken from the live battle, so this must run before the state moves on from the
    // one `hash` describes.
    if (playing) {
        hashes.emplace(frame, hash);
        states.emplace(frame, BattleStateDump());
    }
}

std::optional<std::string> WindowlessReplay::Replay(const std::filesystem::path& battleContent, int& compared) {
    // With the hooks still set, a frame reported during the replay could be appended to `frames`
    // while the loop below walks it.
    BattleScreen::LoadWatch = nullptr;
    LsManager::PlayedFrameWatch = nullptr;
    compared = 0;
    if (!game || frames.empty()) {
        return std::string("no battle was played");
    }
    // The master rows of the client's own master database.
    BattleMaster::Use(nullptr);
    // Seeded before the session exists, so that numbers drawn while it is built or started already
    // follow the recording.
    if (seed) {
        LsRand::SetSeed(*seed);
    }
    BattleSession session(DeepCopy(*game), multiPlayer, playerId, LobbyManager::Instance());
    ContentFolder content(battleContent);
    PreloadManager preload(session.Assets, [&content](const std::string& path) { return content.Read(path); });
    preload.LoadAll(*session.Manager.GameData);
    if (!session.Assets.BattleConfig) {
        return fmt::format("the stage {} has no scenario in {}", game->ConfigName, battleContent.string());
    }
    // Every order comes with the recorded frames; this side's AI gives none of its own.
    session.Hud.Mode.Set(AutoPlayType::Manual);
    session.Start();
    std::optional<std::string> mismatch;
    session.Clock.SetFrameEnd([&] {
        session.Scenario.Simulate();
        // A frame without a recorded hash is simulated but not counted: with hashes for 1 to 3,
        // frame 4 leaves `compared` at 3.
        auto played = hashes.find(session.Clock.FramesPlayed());
        if (played == hashes.end()) {
            return;
        }
        ++compared;
        std::string hash = BattleStateHash();
        // Only the earliest difference is kept, since later ones may merely follow from it.
        if (!mismatch && hash != played->second) {
            mismatch = fmt::format("frame {}: the client had {}, the replay {}{}", played->first, played->second, hash,
                                   FirstDifference(states[played->first], BattleStateDump()));
        }
    });
    for (const std::optional<proto::GameFrame>& frame : frames) {
        session.Clock.NextFrame(frame ? &*frame : nullptr);
        if (mismatch) {
            break;
        }
    }
    return mismatch;
}

} // namespace zorvan

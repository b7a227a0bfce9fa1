/*
 * Runs one battle from its content and options to a RunResult, and turns recorded orders into text
 * and back. The type registry, the master tables, the random source and the input stream are
 * reached without a session, so battles must run one after another, and RunBattle sets the tables
 * and the seed anew each time. Set-up comes first, then the frame loop, then the final state is
 * read while the session still exists. FormatInputs writes one order per line, in the form that
 * ParseInputs reads.
 */
#include "BattleRun.h"

#include "battle/flow/BattleSession.h"
#include "battle/flow/PreloadManager.h"
#include "battle/lockstep/LsRand.h"
#include "battle/sample/SampleMaster.h"
#include "battle/units/BattleState.h"
#include "battle/units/BattleTypeRegistry.h"
#include "core/Log.h"
#include "engine/scene/DataAsset.h"

#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace zorvan {

namespace {

// Without a `fleetFile` the development fleet is read through the content folder; otherwise the
// name is a path on disk. Returns null when there is no text to read. Problems found while parsing
// are logged, and the reader's result is passed on as it is, so the caller has to check it.
std::shared_ptr<GameData> ReadFleet(const ContentFolder& content, const std::string& fleetFile) {
    const std::string name = fleetFile.empty() ? "Battle/Dummy/Default" : fleetFile;
    std::optional<std::string> text;
    if (fleetFile.empty()) {
        text = content.Read(name);
    } else if (std::ifstream file(fleetFile); file) {
        std::stringstream read;
        read << file.rdbuf();
        text = read.str();
    }
    if (!text) {
        Log::Error("The fleet {} is missing.", name);
        return nullptr;
    }
    std::vector<Diagnostic> diagnostics;
    auto game = ReadDataAssetAs<GameData>(*text, name, diagnostics);
    for (const Diagnostic& diagnostic : diagnostics) {
        Log::Error("{}", diagnostic.Text());
    }
    return game;
}

} // namespace

RunResult RunBattle(const ContentFolder& content, const RunOptions& options) {
    RegisterBattleTypes();
    BattleMaster::Use(options.contentTables ? &SampleMaster::TableRows() : &SampleMaster::Rows());
    RunResult run;
    auto game = ReadFleet(content, options.fleetFile);
    if (!game) {
        return run;
    }
    // The chosen stage replaces whatever the fleet file names.
    game->ConfigName = options.stage;
    game->IsDummy = true;
    // Seeded before the session is built, so that numbers drawn by an earlier battle cannot change
    // this one.
    LsRand::SetSeed(options.seed);

    BattleSession session(game);
    PreloadManager preload(session.Assets, [&](const std::string& path) { return content.Read(path); });
    preload.LoadAll(*game);
    if (!session.Assets.BattleConfig) {
        return run;
    }
    // Stamps each order with the frame count at the moment it arrives. The callback refers to
    // locals of this function, so it is disposed of once the loop is over.
    Disposable recording = LsManager::Receive().Subscribe([&](const proto::UserInput& input) {
        run.inputs.push_back({session.Clock.FramesPlayed(), input});
    });
    // Manual mode keeps the auto-battle from adding orders to the recorded ones.
    if (options.replay) {
        session.Hud.Mode.Set(AutoPlayType::Manual);
    }
    session.Start();

    auto started = std::chrono::steady_clock::now();
    size_t next = 0;
    while (!session.Finished() && session.Clock.FramesPlayed() < options.maxFrames) {
        int before = session.Clock.FramesPlayed();
        if (options.replay) {
            proto::GameFrame frame;
            frame.set_frameid(before);
            const auto& inputs = *options.replay;
            // An order stamped 5 goes into the packet with id 4, built when four frames have been
            // played. `next` moves only on an exact match, so the list must be in frame order and
            // start at 1 or later. Several orders may share a frame.
            while (next < inputs.size() && inputs[next].frame == before + 1) {
                *frame.add_inputs() = inputs[next++].input;
            }
            session.Clock.NextFrame(&frame);
        } else {
            session.Step();
        }
        // A pass that leaves the frame count unchanged reports no hash.
        if (options.frameHashes && session.Clock.FramesPlayed() != before && options.onFrameHash) {
            options.onFrameHash(session.Clock.FramesPlayed(), BattleStateHash());
        }
    }
    // Covers the frame loop alone, without loading.
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    recording.Dispose();
    run.result = session.Manager.GameResult;
    run.frames = session.Clock.FramesPlayed();
    run.hash = BattleStateHash();
    if (options.dump) {
        run.dump = BattleStateDump();
    }
    // Asks the session, not the frame count, so a battle that ends exactly on the last allowed
    // frame still counts.
    run.ok = session.Finished();
    if (!run.ok) {
        Log::Error("The battle did not end within {} frames.", options.maxFrames);
    }
    return run;
}

// Unit 3 sent to x 100, z -50 by the auto-battle in frame 12 becomes "12 move 3 100 -50 1". An
// input that holds several orders gives one line for each, all with the same frame. The player id
// is not written.
std::string FormatInputs(const std::vector<RecordedInput>& inputs) {
    std::string text;
    for (const RecordedInput& entry : inputs) {
        const proto::UserInput& input = entry.input;
        if (input.has_move()) {
            text += fmt::format("{} move {} {} {} {}\n", entry.frame, input.move().unitid(), input.move().x(),
                                input.move().z(), input.move().auto_() ? 1 : 0);
        }
        if (input.has_skill()) {
            text += fmt::format("{} skill {}\n", entry.frame, input.skill().unitid());
        }
        if (input.has_retreat()) {
            text += fmt::format("{} retreat {}\n", entry.frame, input.retreat().unitid());
        }
    }
    return text;
}

// Appends to `inputs` and stops at the first bad line, with its number in `error`; the entries
// before it stay in the list.
bool ParseInputs(const std::string& text, std::vector<RecordedInput>& inputs, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Blank lines are skipped but counted, so the numbers in errors match the file.
        if (line.empty()) {
            continue;
        }
        std::istringstream fields(line);
        RecordedInput entry;
        std::string kind;
        int unit = 0;
        if (!(fields >> entry.frame >> kind >> unit)) {
            error = fmt::format("line {}: expected a frame, a kind and a unit", number);
            return false;
        }
        // The text carries no player id, so all replayed orders get this one.
        entry.input.set_pid("replay");
        if (kind == "move") {
            int64_t x = 0;
            int64_t z = 0;
            int automatic = 0;
            if (!(fields >> x >> z >> automatic)) {
                error = fmt::format("line {}: a move needs x, z and its auto flag", number);
                return false;
            }
            auto* move = entry.input.mutable_move();
            move->set_unitid(unit);
            move->set_x(x);
            move->set_z(z);
            move->set_auto_(automatic != 0);
        } else if (kind == "skill") {
            entry.input.mutable_skill()->set_unitid(unit);
        } else if (kind == "retreat") {
            entry.input.mutable_retreat()->set_unitid(unit);
        } else {
            error = fmt::format("line {}: unknown kind '{}'", number, kind);
            return false;
        }
        // Frames 5, 5, 7 pass, while 7, 5 is refused: the replay loop walks the list once,
        // forwards.
        if (!inputs.empty() && entry.frame < inputs.back().frame) {
            error = fmt::format("line {}: frames must not go back", number);
            return false;
        }
        inputs.push_back(std::move(entry));
    }
    return true;
}

} // namespace zorvan

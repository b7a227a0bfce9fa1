/*
 * Plays one battle per seed through RunBattle and prints a result line for each that ends. A
 * replay file is parsed once, before the content folder is opened, and its orders are shared by
 * all the battles. The loop stops at the first battle that fails. The exit code is 0 only when
 * every battle ended and no error was logged on the way.
 */
#include "core/Log.h"
#include "sample/BattleRun.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

// Plays sample stages on auto without a window and reports how each ended, with the hash of its final state:
//   zorvan-battle --stage 1 --seed 7 [--repeat 20] [--fleet FILE --tables] [--frame-hashes] [--dump FILE] [--record
//   FILE | --replay FILE]
int main(int argc, char** argv) {
    using namespace zorvan;
    CLI::App app{"Plays a battle headless on auto and prints its result and state hash"};
    std::string stage = "1";
    int32_t seed = 1;
    int repeat = 1;
    bool frameHashes = false;
    std::string dumpFile;
    std::string recordFile;
    std::string replayFile;
    std::string contentDir = ZORVAN_BATTLE_CONTENT;
    int maxFrames = 36000;
    std::string fleetFile;
    bool contentTables = false;
    app.add_option("--stage", stage, "stage id: the scenario Battle/Config/ID");
    app.add_option("--seed", seed, "seed of the battle's random source");
    app.add_option("--repeat", repeat, "play this many seeds, from --seed on")->check(CLI::Range(1, 100000));
    app.add_flag("--frame-hashes", frameHashes, "print the state hash after every frame");
    app.add_option("--dump", dumpFile, "write the readable final state here (- for standard output)");
    app.add_option("--record", recordFile, "write the applied inputs here");
    app.add_option("--replay", replayFile, "play these recorded inputs with the auto-battle AI off");
    app.add_option("--content", contentDir, "the battle content folder")->check(CLI::ExistingDirectory);
    app.add_option("--max-frames", maxFrames, "give up after this many frames")->check(CLI::Range(1, 10000000));
    app.add_option("--fleet", fleetFile, "play this fleet file (a GameData asset) instead of the development fleet")
        ->check(CLI::ExistingFile);
    app.add_flag("--tables", contentTables, "use the content's master tables alone, for a fleet of real ships");
    CLI11_PARSE(app, argc, argv);

    std::vector<RecordedInput> replay;
    if (!replayFile.empty()) {
        std::ifstream file(replayFile);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        // When the file cannot be opened, the parser is not called and `error` stays empty, which
        // selects the "cannot read" text.
        if (!file || !ParseInputs(text.str(), replay, error)) {
            Log::Error("{}: {}", replayFile, error.empty() ? "cannot read" : error);
            return 1;
        }
    }

    ContentFolder content(contentDir);
    for (int i = 0; i < repeat; ++i) {
        RunOptions options;
        options.stage = stage;
        // --seed 7 --repeat 3 plays seeds 7, 8 and 9.
        options.seed = seed + i;
        options.maxFrames = maxFrames;
        options.fleetFile = fleetFile;
        options.contentTables = contentTables;
        options.frameHashes = frameHashes;
        options.dump = !dumpFile.empty();
        // Null means that the auto-battle plays. An empty replay file still gives a pointer, to an
        // empty list, and so a battle without recorded orders.
        options.replay = replayFile.empty() ? nullptr : &replay;
        options.onFrameHash = [](int frame, const std::string& hash) {
            std::cout << fmt::format("frame={} hash={}\n", frame, hash);
        };
        RunResult run = RunBattle(content, options);
        if (run.ok) {
            // One frame counts as a tenth of a second: 3000 frames are 300 battle seconds, and
            // playing them in 1.5 s prints x_realtime=200. A measured time of zero prints 0
            // instead of dividing by it.
            double battleSeconds = run.frames * 0.1;
            long speed = run.seconds > 0 ? std::lround(battleSeconds / run.seconds) : 0;
            const char* result = run.result == GameResult::Win    ? "win"
                                 : run.result == GameResult::Lose ? "lose"
                                                                  : "quit";
            std::cout << fmt::format("result={} frames={} hash={} x_realtime={}\n", result, run.frames, run.hash,
                                     speed);
        }
        // A battle stopped by --max-frames still leaves its state and orders so far.
        if (!dumpFile.empty()) {
            if (dumpFile == "-") {
                std::cout << run.dump;
            } else {
                std::ofstream(dumpFile) << run.dump;
            }
        }
        // The file is opened afresh for each battle, so after --repeat it holds the orders of the
        // last one played.
        if (!recordFile.empty()) {
            std::ofstream(recordFile) << FormatInputs(run.inputs);
        }
        // Checked after the files are written, so that a battle cut short can still be examined.
        if (!run.ok) {
            return 1;
        }
    }
    // Errors logged during a battle that still reached its end also fail the run.
    return Log::ErrorCount() == 0 ? 0 : 1;
}

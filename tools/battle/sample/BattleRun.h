#pragma once

#include "battle/sample/ContentFolder.h"
#include "battle/units/GameManager.h"
#include "protocol/lockstep/lockstep.pb.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zorvan {

/// One input as the tool records it: the frame that applied it and what it did.
struct RecordedInput {
    int frame = 0;
    proto::UserInput input;
};

/// What one headless battle came to.
struct RunResult {
    GameResult result = GameResult::None;
    int frames = 0;
    std::string hash;
    double seconds = 0;
    std::string dump;
    std::vector<RecordedInput> inputs;
    bool ok = false;
};

struct RunOptions {
    std::string stage = "1";
    int32_t seed = 1;
    int maxFrames = 36000;
    bool frameHashes = false;
    bool dump = false;
    /// A fleet file (a GameData asset) in place of the development fleet Battle/Dummy/Default.
    std::string fleetFile;
    /// Plays with the content's master tables alone (`SampleMaster::TableRows`), for a fleet of real ships.
    bool contentTables = false;
    /// Plays these inputs frame by frame with the auto-battle AI off, in place of the local loop.
    const std::vector<RecordedInput>* replay = nullptr;
    std::function<void(int frame, const std::string& hash)> onFrameHash;
};

/// Plays the sample stage on auto without a window.
RunResult RunBattle(const ContentFolder& content, const RunOptions& options);

std::string FormatInputs(const std::vector<RecordedInput>& inputs);
/// The inputs of `FormatInputs`; false with `error` set for a malformed line.
bool ParseInputs(const std::string& text, std::vector<RecordedInput>& inputs, std::string& error);

} // namespace zorvan

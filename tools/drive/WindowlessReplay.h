#pragma once

#include "protocol/lockstep/lockstep.pb.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class GameData;

/// One battle as the client played it, its input and every frame with the state's hash after it, then played
/// again with no view, no window and no room: the simulation alone over the same master rows and battle data must
/// come to the same state on every frame.
class WindowlessReplay {
public:
    /// Starts listening to the battles that load and the frames they play; the first battle is kept.
    void Record();
    /// The hash the client's state had after `frame` (frames counted as the clock plays them); the state itself
    /// is kept as text too, so that a difference can be named.
    void FrameHash(int frame, const std::string& hash);

    /// Plays the kept battle again, its data read from `battleContent` (the asset "Battle/Config/1" is the file
    /// "Battle/Config/1.xml" below it). Gives the frames compared, or the first that differs.
    std::optional<std::string> Replay(const std::filesystem::path& battleContent, int& compared);

private:
    std::shared_ptr<GameData> game;
    std::optional<int32_t> seed;
    bool multiPlayer = false;
    std::string playerId;
    bool playing = false;
    std::vector<std::optional<proto::GameFrame>> frames;
    std::map<int, std::string> hashes;
    std::map<int, std::string> states;
};

} // namespace zorvan

#pragma once

#include <atomic>

namespace zorvan {

class Faults;
class MasterData;
class Notices;
class ServerClock;
class StateDatabase;
class Versions;

/// How new accounts begin.
struct GameOptions {
    /// New accounts start with the first-play tutorial finished and a starter fleet. Tests may change it while
    /// the server runs.
    std::atomic<bool> newAccountsFinished = true;
};

/// What every call of the game server shares.
struct GameContext {
    StateDatabase& state;
    MasterData& master;
    ServerClock& clock;
    Faults& faults;
    Versions& versions;
    GameOptions options;
    /// What the notice host puts up.
    Notices& notices;
};

} // namespace zorvan

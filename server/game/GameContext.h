#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zorvan {

class Faults;
class MasterData;
class Notices;
class ServerClock;
class StateDatabase;
class Versions;

/// How new accounts begin.
struct GameOptions {
    /// New accounts start with the first-play tutorial finished and a starter fleet, a development choice; by
    /// default they begin the tutorial. Tests may change it while the server runs.
    std::atomic<bool> newAccountsFinished = false;
    /// The first-play tutorial's phase at which unfinished new accounts begin; 0 unless a test asks for a later
    /// one through the test control port.
    std::atomic<int32_t> newAccountsPhase = 0;
    /// The mask of one-time screen tutorials that new accounts begin with; negative: all of them when the
    /// first-play tutorial starts finished, none otherwise. Only the test control port sets it.
    std::atomic<int32_t> newAccountsScreens = -1;
    /// When not negative, every won battle draws its rewards, and every gacha draw its pulls, from this seed
    /// instead of from its own key or at random, so that a test can tell what drops. Only the test control port
    /// sets it.
    std::atomic<int64_t> drawSeed = -1;
    /// When 1, 2 or 3, every won battle is graded S, A or B whatever its record says, so that a test can tell from
    /// which column its rewards come. Only the test control port sets it; 0 grades by the record.
    std::atomic<int32_t> grade = 0;
    /// The public key (PEM) of the store's receipt signatures; a receipt that it does not verify is refused. Only
    /// the store holds the private half. Set once at start.
    std::string receiptPublicKey;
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
    /// The built content that the content node serves, and the releases of packages beside it, where the rules
    /// read the battle's data assets.
    std::filesystem::path content;
    std::filesystem::path releases;
};

} // namespace zorvan

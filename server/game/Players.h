#pragma once

#include "protocol/common/common.pb.h"
#include "protocol/player/profile.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

class Database;
struct GameOptions;
struct MasterSnapshot;

/// The player record of an account: name, level, counters, secretary and support ship, and the tutorial state.
namespace Players {

/// The first-play tutorial's last phase and the bits of the five screen tutorials.
constexpr int32_t TutorialEnd = 16;
constexpr int32_t AllScreenTutorials = 62;

struct Record {
    std::string name;
    int32_t level = 1;
    int32_t exp = 0;
    int32_t secretary = 0;
    int32_t supportShip = 0;
    bool tutorialClear = false;
    int32_t tutorialStep = 0;
    int32_t tutorialScreen = 0;
    bool battleTimeout = false;
    int32_t battleCount = 0;
    int32_t expeditionCount = 0;
};

bool Exists(Database& db, std::string_view player);
std::optional<Record> Find(Database& db, std::string_view player);

/// Whether the player is still on the first-play tutorial.
bool InTutorial(Database& db, std::string_view player);
/// Moves the first-play tutorial on to `step`: only forward, only before its end, and never to the end itself,
/// which `Profile.ClearTutorial` alone reports.
void AdvanceTutorial(Database& db, std::string_view player, int32_t step);
/// Takes the step that a call of `method` reports with its "step" header: the phase moves to it only when that
/// call reports that step from the stored phase, so that no call moves the tutorial past what the player has done.
/// False when the step was not the call's to report and the phase stayed.
bool ReportTutorialStep(Database& db, std::string_view player, std::string_view method, int32_t step);

/// The ships a new player may start with: the four ships of the scripted first battle that the master data holds,
/// else its first four ships.
std::vector<int32_t> StarterShips(const MasterSnapshot& master);

/// The ships of a player beginning the first-play tutorial: the secretary and the three ships of the lowest cost,
/// so that the four members its first sortie asks for fit the first level's cost cap from any phase on.
std::vector<int32_t> TutorialShips(const MasterSnapshot& master, int32_t secretary);

/// Creates the player of an existing account: counters full at level 1 and a few coins and diamonds. With
/// `options.newAccountsFinished` the tutorial counts as finished; otherwise the player starts at the tutorial's
/// phase `options.newAccountsPhase` with `TutorialShips`. Fleet 1 takes the ships in order while they fit the first
/// level's cost cap.
void Create(Database& db, const MasterSnapshot& master, const GameOptions& options, std::string_view player,
            std::string_view name, int32_t platform, int64_t now);

/// The counters as the client shows them, with AP and SP recovered up to `now`.
proto::PlayerStatusResp Status(Database& db, const MasterSnapshot& master, std::string_view player, int64_t now);

proto::ProfileCard Card(Database& db, std::string_view player);
/// The card, the ship the player shows (the support ship) and that ship's equipment.
proto::ProfileData Profile(Database& db, std::string_view player);

/// Sets one column of the player record (the caller names it; values are bound).
void Update(Database& db, std::string_view player, std::string_view column, int64_t value);
void Rename(Database& db, std::string_view player, std::string_view name);

} // namespace Players

} // namespace zorvan

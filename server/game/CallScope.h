#pragma once

#include "server/game/GameContext.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace grpc {
class ServerContext;
}

namespace zorvan {

class Database;
struct MasterSnapshot;

/// What the rules of one call work with: the state inside the call's transaction, the master data as the call
/// began, the server's now, and the caller once known.
class CallScope {
public:
    CallScope(GameContext& game, Database& db, const MasterSnapshot& master, int64_t now,
              const grpc::ServerContext& context)
        : game(game), db(db), master(master), now(now), context(context) {}

    /// The first request header of that name.
    std::optional<std::string> Header(std::string_view key) const;

    GameContext& game;
    Database& db;
    const MasterSnapshot& master;
    const int64_t now;
    /// The calling player: set from the session for calls after login, by the rules of a login call.
    std::string player;
    /// Set by a call that completed a mission, which the answer then reports in its "quest" header.
    bool missionCompleted = false;
    /// The first-play tutorial's step that the call reports in its "step" header, kept once the call succeeds.
    std::optional<int32_t> tutorialStep;
    /// Set by rules whose call succeeds without reaching the step it reports, as a lost battle does.
    bool tutorialStepHeld = false;
    /// Set by rules whose answer is long to put together and only reads: it runs once the call's changes are kept,
    /// in a snapshot of its own (`StateDatabase::Read`), so that it holds up no other player's call. It outlives the
    /// scope, so it takes what it needs by value, the master data excepted, which lasts the whole call. Where the
    /// snapshot fails it runs again on the writer, so it writes the whole answer afresh each time.
    std::function<void(Database&)> reply;

private:
    const grpc::ServerContext& context;
};

} // namespace zorvan

#pragma once

#include "server/game/CallScope.h"
#include "server/game/GameContext.h"
#include "server/store/PlayerLocks.h"

#include <grpcpp/support/status.h>

#include <functional>
#include <memory>
#include <string_view>

namespace grpc {
class ServerContext;
}

namespace zorvan {

/// Runs the rules of one call: a fault a test has set, then one transaction that authenticates the caller, checks
/// the versions, keeps the tutorial step and runs the rules; then the answer's headers. Every answer, a refusal
/// too, carries in its initial metadata the server's "servertime" (Unix seconds), the caller's "ap", "aptime", "sp"
/// and "sptime", "quest" when a mission was completed, and what explains a refusal ("appver" and "dataver" for
/// `Data_Mis_Match`, "ban" for a suspension).
class Calls {
public:
    enum class Access {
        Open,    ///< account creation, login and handover: no request headers are needed
        Session, ///< every other call: "playerid" and "sessiontoken" of the current session, and the versions
    };

    explicit Calls(GameContext& game) : game(game) {}

    grpc::Status Run(grpc::ServerContext* context, std::string_view method, Access access,
                     const std::function<void(CallScope&)>& rules);
    /// The same with `prepare` first, outside the transaction: slow work, such as a password's hash, that would
    /// otherwise hold up every other call. It reads the state, if at all, in transactions of its own, and may refuse
    /// the call as the rules do.
    grpc::Status Run(grpc::ServerContext* context, std::string_view method, Access access,
                     const std::function<void()>& prepare, const std::function<void(CallScope&)>& rules);

    GameContext& Game() { return game; }

private:
    /// Checks the caller's session in a snapshot, then takes the lock of the player it proves.
    std::unique_ptr<PlayerLocks::Hold> LockCaller(const grpc::ServerContext& context);
    /// Puts the answer together after the commit with `reply`, in a snapshot, or on the writer when that fails.
    void AnswerAfterCommit(std::string_view method, const std::function<void(Database&)>& reply, bool loseRead);
    void Authenticate(CallScope& scope);

    GameContext& game;
};

/// The request header "sessiontoken" as the server keeps it: its hash.
std::string SessionHash(const CallScope& scope);

} // namespace zorvan

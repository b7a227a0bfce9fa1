#include "server/game/Calls.h"

#include "core/Log.h"
#include "core/PrintableText.h"
#include "platform/Database.h"
#include "protocol/StatusCode.h"
#include "server/base/Faults.h"
#include "server/base/Secrets.h"
#include "server/base/ServerClock.h"
#include "server/base/Versions.h"
#include "server/content/MasterData.h"
#include "server/game/Accounts.h"
#include "server/game/GameError.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"
#include "server/game/Stamina.h"
#include "server/store/StateDatabase.h"

#include <grpcpp/server_context.h>

#include <charconv>
#include <chrono>
#include <thread>

namespace zorvan {

namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;

void AddCounters(Headers& headers, Database& db, const MasterSnapshot& master, const std::string& player, int64_t now,
                 bool store) {
    Stamina::Counter ap = Stamina::Read(db, master, player, Stamina::ApId, now, store);
    Stamina::Counter sp = Stamina::Read(db, master, player, Stamina::SpId, now, store);
    headers.emplace_back("ap", std::to_string(ap.amount));
    headers.emplace_back("aptime", std::to_string(ap.time));
    headers.emplace_back("sp", std::to_string(sp.amount));
    headers.emplace_back("sptime", std::to_string(sp.time));
}

std::optional<int32_t> Number(const std::optional<std::string>& text) {
    int32_t value = 0;
    if (!text || text->empty()) {
        return std::nullopt;
    }
    auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

// A refusal's detail often names what the caller sent (an id, a name); it goes into the log and the answer's
// trailers, so a newline or a terminal escape in it must not start a log line of its own, and a long one must not
// pass the transport's limit on metadata, which would turn the game's refusal into a transport error.
constexpr size_t LongestDetail = 200;

} // namespace

std::string SessionHash(const CallScope& scope) {
    return Secrets::Sha256Hex(scope.Header("sessiontoken").value_or(""));
}

grpc::Status Calls::Run(grpc::ServerContext* context, std::string_view method, Access access,
                        const std::function<void(CallScope&)>& rules) {
    return Run(context, method, access, nullptr, rules);
}

grpc::Status Calls::Run(grpc::ServerContext* context, std::string_view method, Access access,
                        const std::function<void()>& prepare, const std::function<void(CallScope&)>& rules) {
    int64_t number = game.faults.Hear(std::string(method));
    if (auto step = context->client_metadata().find("step"); step != context->client_metadata().end()) {
        game.faults.HearStep(method, std::string_view(step->second.data(), step->second.size()));
    }
    std::optional<Fault> fault = game.faults.Take(method, number);
    if (fault && fault->kind == Fault::Kind::Fail) {
        Log::Info("[Game] {} fails with {} as a test asked", method, fault->code);
        return StatusWithCode(fault->code, "failed as a test asked");
    }
    if (fault && fault->kind == Fault::Kind::Stall) {
        std::this_thread::sleep_for(std::chrono::milliseconds(fault->stallMilliseconds));
    }
    if (fault && fault->kind == Fault::Kind::Raise) {
        std::string raised = game.versions.DataVersion(game.master.Current()->version) + ".1";
        Log::Info("[Game] {} first raises the master data version to {} as a test asked", method, raised);
        game.versions.RaiseDataVersion(raised);
    }

    std::shared_ptr<const MasterSnapshot> master = game.master.Current();
    int64_t now = game.clock.Now();
    Headers headers;
    std::string player;
    grpc::Status status;
    // A player's calls run one at a time, from the slow work before the transaction to the answer after it, and
    // other players' calls go on meanwhile.
    std::unique_ptr<PlayerLocks::Hold> hold;
    std::function<void(Database&)> reply;
    try {
        if (access == Access::Session) {
            hold = LockCaller(*context);
        }
        if (prepare) {
            prepare();
        }
        game.state.Transaction([&](Database& db) {
            CallScope scope(game, db, *master, now, *context);
            // The caller stays known past a refusal, so that its counters go with the refusal too.
            struct KeepPlayer {
                std::string& kept;
                CallScope& scope;
                ~KeepPlayer() { kept = scope.player; }
            } keep{player, scope};
            if (access == Access::Session) {
                Authenticate(scope);
            }
            rules(scope);
            if (scope.tutorialStep && !scope.tutorialStepHeld && !scope.player.empty()) {
                if (!Players::ReportTutorialStep(db, scope.player, method, *scope.tutorialStep)) {
                    Log::Info("[Game] {} cannot report tutorial step {}; the phase stays", method, *scope.tutorialStep);
                }
            }
            if (!scope.player.empty() && Players::Exists(db, scope.player)) {
                AddCounters(headers, db, *master, scope.player, now, true);
            }
            if (scope.missionCompleted) {
                headers.emplace_back("quest", "1");
            }
            reply = std::move(scope.reply);
        });
        if (reply) {
            AnswerAfterCommit(method, reply, fault && fault->kind == Fault::Kind::LoseRead);
        }
    } catch (const GameError& refused) {
        std::string detail = PrintableText(refused.what(), LongestDetail);
        status = StatusWithCode(refused.code, detail);
        headers = refused.headers;
        Log::Info("[Game] {} refused with {}: {}", method, refused.code, detail);
        if (refused.keep) {
            try {
                game.state.Transaction([&](Database& db) { refused.keep(db); });
            } catch (const std::exception& error) {
                Log::Error("[Game] {}: keeping the refusal's change failed: {}", method, error.what());
            }
        }
        if (!player.empty()) {
            try {
                game.state.Transaction([&](Database& db) {
                    if (Players::Exists(db, player)) {
                        AddCounters(headers, db, *master, player, now, false);
                    }
                });
            } catch (const std::exception& error) {
                Log::Error("[Game] {}: reading the counters failed: {}", method, error.what());
            }
        }
    } catch (const std::exception& error) {
        Log::Error("[Game] {} failed: {}", method, PrintableText(error.what(), LongestDetail));
        status = grpc::Status(grpc::StatusCode::INTERNAL, "the server failed");
        headers.clear();
    }
    // Every answer, a refusal too, tells the server's clock, so that the client counts its times by it even after
    // the device's clock was moved.
    headers.emplace_back("servertime", std::to_string(now));
    for (const auto& [key, value] : headers) {
        context->AddInitialMetadata(key, value);
    }
    // The work is done: an answer that a test holds back holds up none of the player's next calls.
    hold.reset();
    if (fault && fault->kind == Fault::Kind::Hold) {
        Log::Info("[Game] {} held as a test asked", method);
        game.faults.Hold(fault->stallMilliseconds);
    }
    if (fault && (fault->kind == Fault::Kind::Cut || fault->kind == Fault::Kind::Hold)) {
        // The work is done and kept; the answer never arrives, as when the connection drops at that moment.
        Log::Info("[Game] {} cut off as a test asked", method);
        context->TryCancel();
    }
    return status;
}

std::unique_ptr<PlayerLocks::Hold> Calls::LockCaller(const grpc::ServerContext& context) {
    auto header = [&](std::string_view key) {
        auto found = context.client_metadata().find(std::string(key));
        return found == context.client_metadata().end() ? std::string()
                                                        : std::string(found->second.data(), found->second.size());
    };
    std::string player = header("playerid");
    std::string token = header("sessiontoken");
    // The lock is taken by a player whose session the caller has, so that a caller without one holds up nobody.
    // The session may still end before the transaction begins, so the transaction checks it again.
    game.state.Read([&](Database& db) { Accounts::CheckSession(db, player, token); });
    return game.state.LockPlayer(player);
}

void Calls::AnswerAfterCommit(std::string_view method, const std::function<void(Database&)>& reply, bool loseRead) {
    try {
        game.state.Read([&](Database& db) {
            reply(db);
            if (loseRead) {
                throw DatabaseError("the answer's read failed as a test asked");
            }
        });
        return;
    } catch (const std::exception& error) {
        Log::Warning("[Game] {}: reading the answer in a snapshot failed ({}); it is read on the writer", method,
                     error.what());
    }
    // The call's changes are kept, so its answer must come: the writer sees what it committed, and the player's
    // lock keeps any other call of theirs from changing it meanwhile.
    game.state.Transaction(reply);
}

void Calls::Authenticate(CallScope& scope) {
    std::string player = scope.Header("playerid").value_or("");
    Accounts::CheckSession(scope.db, player, scope.Header("sessiontoken").value_or(""));
    if (!Players::Exists(scope.db, player)) {
        throw GameError(grpc::StatusCode::UNAUTHENTICATED, "the account has no player; log in again");
    }
    scope.player = player;
    Accounts::CheckNotBanned(scope.db, player, scope.now);
    std::string appVersion = game.versions.AppVersion();
    std::string dataVersion = game.versions.DataVersion(scope.master.version);
    if (scope.Header("appver") != appVersion || scope.Header("dataver") != dataVersion) {
        throw GameError(ResultCode::Data_Mis_Match, "the client's versions are out of date",
                        {{"appver", appVersion}, {"dataver", dataVersion}});
    }
    // The client takes its tutorial phase from the server at every login, so the step it reports is kept once the
    // call has done its work.
    scope.tutorialStep = Number(scope.Header("step"));
}

} // namespace zorvan

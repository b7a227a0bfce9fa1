/*
 * Answers the calls that create accounts and players, log them in and report battles. Each method
 * passes its name, an access level and a body to calls.Run; the body fills the response and
 * refuses by throwing GameError. A login token comes from NewUser or from one of the two confirm
 * calls, and GameStart trades it for the session token; BattleFinished is the one call here that
 * asks for session access. Password and Twitter logins each come as a pair: the first call shows
 * which player was found, the confirming one hands out a token.
 */
#include "server/game/SpecialAuthService.h"

#include "platform/Database.h"
#include "server/base/Versions.h"
#include "server/content/MasterSnapshot.h"
#include "server/game/Accounts.h"
#include "server/game/BattleResults.h"
#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Names.h"
#include "server/game/Players.h"
#include "server/game/ResultCode.h"

#include <fmt/format.h>

namespace zorvan {

namespace {

/// The name of a player whose account was made but whose creation never arrived.
constexpr std::string_view DefaultPlayerName = "新米提督";

// Called before the platform is stored, both at creation and at each game start. The refusal is a
// plain gRPC status, not one of the game's result codes.
void CheckPlatform(int32_t platform) {
    // 1 Android, 2 iOS, 3 the Amazon store, 0 any other device.
    if (platform < 0 || platform > 3) {
        throw GameError(grpc::StatusCode::INVALID_ARGUMENT, fmt::format("no platform {}", platform));
    }
}

// last_login is written by GameStart, so it stays 0 for a player that was only created. A missing
// player counts as not logged in.
bool HasLoggedIn(Database& db, const std::string& playerId) {
    DatabaseStatement statement = db.Prepare("SELECT last_login <> 0 FROM players WHERE player_id = ?");
    statement.Bind(1, playerId);
    return statement.Step() && statement.Int64(0) != 0;
}

// An account may exist without a player, as creation is a separate step; then only the id is
// filled in and the name, level and ship count keep their defaults.
void Describe(Database& db, const std::string& playerId, proto::ConfirmPlayerInfo& info) {
    info.set_playerid(playerId);
    if (std::optional<Players::Record> record = Players::Find(db, playerId)) {
        info.set_playername(record->name);
        info.set_playerlv(record->level);
        info.set_shipnum(Players::Card(db, playerId).shipnum());
    }
}

} // namespace

grpc::Status SpecialAuthService::NewUser(grpc::ServerContext* context, const proto::EmptyMessage*,
                                         proto::GameStartResp* response) {
    // Only the account is requested here. The player follows with CreatePlayer or, if that call
    // never comes, with GameStart.
    return calls.Run(context, "SpecialAuth.NewUser", Calls::Access::Open, [&](CallScope& scope) {
        Accounts::NewAccount account = Accounts::Create(scope.db, scope.now);
        response->set_playerid(account.playerId);
        response->set_token(account.token);
    });
}

grpc::Status SpecialAuthService::CreatePlayer(grpc::ServerContext* context, const proto::CreatePlayerReq* request,
                                              proto::PlayerStatusResp* response) {
    return calls.Run(context, "SpecialAuth.CreatePlayer", Calls::Access::Open, [&](CallScope& scope) {
        const std::string& id = request->playerid();
        CheckPlatform(request->platform());
        if (!Accounts::Exists(scope.db, id)) {
            throw GameError(ResultCode::Login_Registration_Failed, "no such account");
        }
        if (Players::Exists(scope.db, id)) {
            // The request names an account and nothing proves it: only a player that never logged in may be asked
            // for again (a creation whose answer got lost); that player's counters are all the answer holds.
            if (HasLoggedIn(scope.db, id)) {
                throw GameError(ResultCode::Login_Registration_Failed, "the player exists already");
            }
        } else {
            // The name is checked only when a player is really made. A repeated request gets the
            // status of the existing player, who keeps the first name even if the new request
            // carries another.
            if (!Names::IsPlayerName(request->name())) {
                throw GameError(ResultCode::Invalid_Name, "the name cannot be used");
            }
            Players::Create(scope.db, scope.master, scope.game.options, id, request->name(), request->platform(),
                            scope.now);
        }
        // Set only after all the checks, so a refused request leaves the scope without a player.
        scope.player = id;
        *response = Players::Status(scope.db, scope.master, id, scope.now);
    });
}

grpc::Status SpecialAuthService::BattleFinished(grpc::ServerContext* context, const proto::BattleResultReq* request,
                                                proto::BattleFinishedResp* response) {
    // Reading the stage's battle data takes a while, so it comes before the transaction.
    std::optional<StageBounds> bounds;
    // The first lambda fills bounds and the second reads it. Both capture the local variable by
    // reference, so the reading must be finished before the body runs.
    return calls.Run(
        context, "SpecialAuth.BattleFinished", Calls::Access::Session,
        [&] { bounds = BattleResults::Bounds(calls.Game(), request->stageid()); },
        [&](CallScope& scope) { *response = BattleResults::Report(scope, *request, bounds); });
}

grpc::Status SpecialAuthService::GameStart(grpc::ServerContext* context, const proto::TokenInfo* request,
                                           proto::GameStartResp* response) {
    return calls.Run(context, "SpecialAuth.GameStart", Calls::Access::Open, [&](CallScope& scope) {
        const std::string& id = request->playerid();
        // The token and the ban are checked before anything else, so a refused caller learns
        // nothing about versions and causes no player to be made.
        Accounts::CheckLoginToken(scope.db, id, request->token());
        Accounts::CheckNotBanned(scope.db, id, scope.now);
        CheckPlatform(request->platform());
        std::string appVersion = scope.game.versions.AppVersion();
        std::string dataVersion = scope.game.versions.DataVersion(scope.master.version);
        // Both versions must match exactly; a newer client is refused as well. The error carries
        // the two expected values, so that the client can tell what it has to fetch.
        if (request->appver() != appVersion || request->dataver() != dataVersion) {
            throw GameError(ResultCode::Data_Mis_Match, "the client's versions are out of date",
                            {{"appver", appVersion}, {"dataver", dataVersion}});
        }
        // Covers an account whose CreatePlayer call got lost: the player is made now under the
        // default name, so the updates below have a row to work on.
        if (!Players::Exists(scope.db, id)) {
            Players::Create(scope.db, scope.master, scope.game.options, id, DefaultPlayerName, request->platform(),
                            scope.now);
        }
        Players::Update(scope.db, id, "platform", request->platform());
        // From here on HasLoggedIn is true for this player, and CreatePlayer refuses the id.
        Players::Update(scope.db, id, "last_login", scope.now);
        scope.player = id;
        response->set_playerid(id);
        // The login token goes back unchanged; only the session token is new with each start.
        response->set_token(request->token());
        response->set_sessiontoken(Accounts::StartSession(scope.db, id));
    });
}

grpc::Status SpecialAuthService::LoginWithPassword(grpc::ServerContext* context, const proto::PasswordReq* request,
                                                   proto::ConfirmPlayerInfo* response) {
    // Shared by the two steps: prepare fills it from the user name and password, and the body uses
    // it to find the account. The check runs in prepare, ahead of the body, and works on the
    // game's state instead of the scope's database.
    Accounts::PasswordCheck check;
    auto prepare = [&] {
        check = Accounts::CheckPassword(calls.Game().state, request->username(), request->password());
    };
    return calls.Run(context, "SpecialAuth.LoginWithPassword", Calls::Access::Open, prepare, [&](CallScope& scope) {
        std::string id = Accounts::FindByPassword(scope.db, request->username(), check);
        Accounts::CheckNotBanned(scope.db, id, scope.now);
        // The answer only describes the player found, so that the user can confirm the choice; no
        // token is issued or changed yet.
        Describe(scope.db, id, *response);
    });
}

grpc::Status SpecialAuthService::ConfirmLoginWithPassword(grpc::ServerContext* context,
                                                          const proto::PasswordReq* request,
                                                          proto::TokenInfo* response) {
    // The password is checked again from the start, since nothing is kept from the
    // LoginWithPassword call before it.
    Accounts::PasswordCheck check;
    auto prepare = [&] {
        check = Accounts::CheckPassword(calls.Game().state, request->username(), request->password());
    };
    return calls.Run(context, "SpecialAuth.ConfirmLoginWithPassword", Calls::Access::Open, prepare,
                     [&](CallScope& scope) {
                         std::string id = Accounts::FindByPassword(scope.db, request->username(), check);
                         Accounts::CheckNotBanned(scope.db, id, scope.now);
                         response->set_playerid(id);
                         // Reissuing comes last, so a failed password or ban check leaves the
                         // account's present token as it was.
                         response->set_token(Accounts::ReissueLoginToken(scope.db, id));
                     });
}

grpc::Status SpecialAuthService::LoginWithTwitter(grpc::ServerContext* context, const proto::TwitterReq* request,
                                                  proto::ConfirmPlayerInfo* response) {
    return calls.Run(context, "SpecialAuth.LoginWithTwitter", Calls::Access::Open, [&](CallScope& scope) {
        // There is no separate prepare step here: the lookup by Twitter id, token and secret runs
        // in the body itself.
        std::string id = Accounts::FindByTwitter(scope.db, request->twitterid(), request->token(), request->secret());
        Accounts::CheckNotBanned(scope.db, id, scope.now);
        Describe(scope.db, id, *response);
    });
}

grpc::Status SpecialAuthService::ConfirmLoginWithTwitter(grpc::ServerContext* context, const proto::TwitterReq* request,
                                                         proto::TokenInfo* response) {
    return calls.Run(context, "SpecialAuth.ConfirmLoginWithTwitter", Calls::Access::Open, [&](CallScope& scope) {
        // The client sends the Twitter credentials a second time, and they are looked up anew
        // before a token is issued. The answer holds only the id and the login token; a session
        // still needs GameStart.
        std::string id = Accounts::FindByTwitter(scope.db, request->twitterid(), request->token(), request->secret());
        Accounts::CheckNotBanned(scope.db, id, scope.now);
        response->set_playerid(id);
        response->set_token(Accounts::ReissueLoginToken(scope.db, id));
    });
}

} // namespace zorvan

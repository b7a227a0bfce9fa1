/*
 * Answers the account calls by handing each to `Calls::Run` with its name, session access and a
 * lambda that works on the scope's database and player. The rules live in `Accounts` and
 * `Players`; the handlers move request fields in and, for the status, the answer out. The two that
 * take a new password pass an extra lambda, whose result reaches the second one through a local
 * string.
 */
#include "server/game/AccountService.h"

#include "server/game/Accounts.h"
#include "server/game/Calls.h"
#include "server/game/Players.h"

namespace zorvan {

grpc::Status AccountService::LinkWithPassword(grpc::ServerContext* context, const proto::LinkPasswordReq* request,
                                              proto::EmptyMessage*) {
    // Declared outside both lambdas, because the first fills it and the second stores it. An
    // unusable password leaves it empty, and `LinkPassword` then refuses the call.
    std::string record;
    return calls.Run(
        context, "Account.LinkWithPassword", Calls::Access::Session,
        [&] { record = Accounts::PasswordRecord(request->password()); },
        [&](CallScope& scope) { Accounts::LinkPassword(scope.db, scope.player, request->username(), record); });
}

grpc::Status AccountService::LinkWithTwitter(grpc::ServerContext* context, const proto::LinkTwitterReq* request,
                                             proto::EmptyMessage*) {
    return calls.Run(context, "Account.LinkWithTwitter", Calls::Access::Session, [&](CallScope& scope) {
        Accounts::LinkTwitter(scope.db, scope.player, request->twitterid(), request->token(), request->secret());
    });
}

grpc::Status AccountService::PlayerStatus(grpc::ServerContext* context, const proto::EmptyMessage*,
                                          proto::PlayerStatusResp* response) {
    return calls.Run(context, "Account.PlayerStatus", Calls::Access::Session, [&](CallScope& scope) {
        *response = Players::Status(scope.db, scope.master, scope.player, scope.now);
    });
}

grpc::Status AccountService::ChangePassword(grpc::ServerContext* context, const proto::ChangePasswordReq* request,
                                            proto::EmptyMessage*) {
    // As with linking, the slow hash is made in the first lambda, apart from the row update in the
    // second.
    std::string record;
    return calls.Run(
        context, "Account.ChangePassword", Calls::Access::Session,
        [&] { record = Accounts::PasswordRecord(request->password()); },
        [&](CallScope& scope) { Accounts::ChangePassword(scope.db, scope.player, record); });
}

grpc::Status AccountService::UnlinkTwitter(grpc::ServerContext* context, const proto::EmptyMessage*,
                                           proto::EmptyMessage*) {
    return calls.Run(context, "Account.UnlinkTwitter", Calls::Access::Session,
                     [&](CallScope& scope) { Accounts::UnlinkTwitter(scope.db, scope.player); });
}

} // namespace zorvan

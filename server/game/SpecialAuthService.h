#pragma once

#include "protocol/player/special_auth.grpc.pb.h"
#include "server/game/PasswordAttempts.h"

namespace zorvan {

class Calls;

/// Account creation, login and handover to another device. These calls come before the client has a session, so
/// they carry what identifies the player in their requests. The battle result upload, which belongs to the battle,
/// comes after login like any other call.
class SpecialAuthService final : public proto::SpecialAuth::Service {
public:
    explicit SpecialAuthService(Calls& calls) : calls(calls) {}

    grpc::Status NewUser(grpc::ServerContext* context, const proto::EmptyMessage* request,
                         proto::GameStartResp* response) override;
    grpc::Status BattleFinished(grpc::ServerContext* context, const proto::BattleResultReq* request,
                                proto::BattleFinishedResp* response) override;
    grpc::Status CreatePlayer(grpc::ServerContext* context, const proto::CreatePlayerReq* request,
                              proto::PlayerStatusResp* response) override;
    grpc::Status GameStart(grpc::ServerContext* context, const proto::TokenInfo* request,
                           proto::GameStartResp* response) override;
    grpc::Status LoginWithPassword(grpc::ServerContext* context, const proto::PasswordReq* request,
                                   proto::ConfirmPlayerInfo* response) override;
    grpc::Status ConfirmLoginWithPassword(grpc::ServerContext* context, const proto::PasswordReq* request,
                                          proto::TokenInfo* response) override;
    grpc::Status LoginWithTwitter(grpc::ServerContext* context, const proto::TwitterReq* request,
                                  proto::ConfirmPlayerInfo* response) override;
    grpc::Status ConfirmLoginWithTwitter(grpc::ServerContext* context, const proto::TwitterReq* request,
                                         proto::TokenInfo* response) override;

private:
    Calls& calls;
    /// The wrong handover passwords per account, across both password calls.
    PasswordAttempts attempts;
};

} // namespace zorvan

/*
 * Declares the gRPC service for a player's handover credentials and account status. Each override
 * passes its work to one shared `Calls` object and returns the status it gives back, so the
 * service keeps no state of its own between calls.
 */
#pragma once

#include "protocol/player/account.grpc.pb.h"

namespace zorvan {

class Calls;

/// Securing an account for a handover: a name and password, or a linked Twitter account.
class AccountService final : public proto::Account::Service {
public:
    explicit AccountService(Calls& calls) : calls(calls) {}

    grpc::Status LinkWithPassword(grpc::ServerContext* context, const proto::LinkPasswordReq* request,
                                  proto::EmptyMessage* response) override;
    grpc::Status LinkWithTwitter(grpc::ServerContext* context, const proto::LinkTwitterReq* request,
                                 proto::EmptyMessage* response) override;
    grpc::Status PlayerStatus(grpc::ServerContext* context, const proto::EmptyMessage* request,
                              proto::PlayerStatusResp* response) override;
    grpc::Status ChangePassword(grpc::ServerContext* context, const proto::ChangePasswordReq* request,
                                proto::EmptyMessage* response) override;
    grpc::Status UnlinkTwitter(grpc::ServerContext* context, const proto::EmptyMessage* request,
                               proto::EmptyMessage* response) override;

private:
    // Held by reference and not owned: the object given to the constructor must outlive the
    // service, since each handler runs through it.
    Calls& calls;
};

} // namespace zorvan

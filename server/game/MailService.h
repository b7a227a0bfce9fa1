#pragma once

#include "protocol/player/mail.grpc.pb.h"

namespace zorvan {

class Calls;

/// The present box: the mails held for the player, and receiving one or all of them.
class MailService final : public proto::Mail::Service {
public:
    explicit MailService(Calls& calls) : calls(calls) {}

    grpc::Status AllMail(grpc::ServerContext* context, const proto::EmptyMessage* request,
                         proto::MailResp* response) override;
    grpc::Status OpenMail(grpc::ServerContext* context, const proto::OpenMailReq* request,
                          proto::OpenMailResp* response) override;
    grpc::Status OpenAllMail(grpc::ServerContext* context, const proto::EmptyMessage* request,
                             proto::OpenMailResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

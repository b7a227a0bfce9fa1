#pragma once

#include "protocol/player/flag.grpc.pb.h"

namespace zorvan {

class Calls;

/// Per-player flags. Delivered ship messages are kept here; stories and skins come with their features.
class FlagService final : public proto::Flag::Service {
public:
    explicit FlagService(Calls& calls) : calls(calls) {}

    grpc::Status AddMessage(grpc::ServerContext* context, const proto::MessageList* request,
                            proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

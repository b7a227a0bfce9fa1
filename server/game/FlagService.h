#pragma once

#include "protocol/player/flag.grpc.pb.h"

namespace zorvan {

class Calls;

/// Per-player flags: delivered ship messages and the stories that are unlocked and read. The first reading of a
/// story pays its reward, if it has one; worn skins stay on the device.
class FlagService final : public proto::Flag::Service {
public:
    explicit FlagService(Calls& calls) : calls(calls) {}

    grpc::Status AddReadStory(grpc::ServerContext* context, const proto::StoryReq* request,
                              proto::ItemEntity* response) override;
    grpc::Status AddUnlockStory(grpc::ServerContext* context, const proto::StoryReq* request,
                                proto::EmptyMessage* response) override;
    grpc::Status AddMessage(grpc::ServerContext* context, const proto::MessageList* request,
                            proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

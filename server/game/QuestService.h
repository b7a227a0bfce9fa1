#pragma once

#include "protocol/player/quest.grpc.pb.h"

namespace zorvan {

class Calls;

/// Missions: their progress, and claiming the rewards of complete ones alone or all at once.
class QuestService final : public proto::Quest::Service {
public:
    explicit QuestService(Calls& calls) : calls(calls) {}

    grpc::Status AllQuest(grpc::ServerContext* context, const proto::AllQuestReq* request,
                          proto::QuestList* response) override;
    grpc::Status Complete(grpc::ServerContext* context, const proto::QuestCompleteReq* request,
                          proto::QuestCompleteResp* response) override;
    grpc::Status CompleteAll(grpc::ServerContext* context, const proto::EmptyMessage* request,
                             proto::QuestCompleteResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

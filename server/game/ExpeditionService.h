#pragma once

#include "protocol/player/expedition.grpc.pb.h"

namespace zorvan {

class Calls;

/// The timed tasks of the expedition fleets: starting one with a fleet, calling it back early for nothing, and
/// collecting its items and experience once its time has run.
class ExpeditionService final : public proto::Expedition::Service {
public:
    explicit ExpeditionService(Calls& calls) : calls(calls) {}

    grpc::Status Start(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                       proto::EmptyMessage* response) override;
    grpc::Status Retire(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                        proto::EmptyMessage* response) override;
    grpc::Status Complete(grpc::ServerContext* context, const proto::ExpeditionReq* request,
                          proto::ExpeditionCompleteResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

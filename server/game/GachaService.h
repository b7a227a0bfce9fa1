/*
 * Declares the gRPC endpoint for gacha draws, which holds no draw state, just a reference to a
 * `Calls` that must outlive it.
 */
#pragma once

#include "protocol/player/gacha.grpc.pb.h"

namespace zorvan {

class Calls;

/// Ship and equipment gacha draws.
class GachaService final : public proto::Gacha::Service {
public:
    explicit GachaService(Calls& calls) : calls(calls) {}

    grpc::Status LootMany(grpc::ServerContext* context, const proto::GachaReq* request,
                          proto::GachaResultResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

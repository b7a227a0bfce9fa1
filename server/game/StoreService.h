#pragma once

#include "protocol/player/store.grpc.pb.h"

namespace zorvan {

class Calls;

/// The shops: what each offers now. Buying and reloading come with the shop itself.
class StoreService final : public proto::Store::Service {
public:
    explicit StoreService(Calls& calls) : calls(calls) {}

    grpc::Status AllStore(grpc::ServerContext* context, const proto::EmptyMessage* request,
                          proto::AllStoreResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

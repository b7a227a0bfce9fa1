#pragma once

#include "protocol/player/ship.grpc.pb.h"

namespace zorvan {

class Calls;

/// The player's ships: choosing the one that friends borrow as their support ship. Growth comes with its feature.
class ShipService final : public proto::Ship::Service {
public:
    explicit ShipService(Calls& calls) : calls(calls) {}

    grpc::Status SetSupportShip(grpc::ServerContext* context, const proto::ShipReq* request,
                                proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

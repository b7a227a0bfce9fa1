#pragma once

#include "protocol/player/ship.grpc.pb.h"

namespace zorvan {

class Calls;

/// The player's ships: raising their reinforcement nodes and skills, and choosing the one that friends borrow as
/// their support ship.
class ShipService final : public proto::Ship::Service {
public:
    explicit ShipService(Calls& calls) : calls(calls) {}

    /// One level of the node at `Pos`: the node must sit there, be below its top level, have its dependencies met
    /// and lie within the ship level's gate. Takes exactly the items of the level's cost row, and unlocks the
    /// skills whose required points the new total reaches exactly, at level 0.
    grpc::Status UpgradeAttr(grpc::ServerContext* context, const proto::UpgradeReq* request,
                             proto::EmptyMessage* response) override;
    /// One level of one of the ship's unlocked skills, paid as a node is.
    grpc::Status UpgradeSkill(grpc::ServerContext* context, const proto::UpgradeReq* request,
                              proto::EmptyMessage* response) override;
    grpc::Status SetSupportShip(grpc::ServerContext* context, const proto::ShipReq* request,
                                proto::EmptyMessage* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

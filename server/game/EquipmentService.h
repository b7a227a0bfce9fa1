#pragma once

#include "protocol/player/equipment.grpc.pb.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zorvan {

class Calls;

/// The player's equipment: fitting it to ships, raising it with experience items, locking it and breaking it down
/// into experience items again.
class EquipmentService final : public proto::Equipment::Service {
public:
    explicit EquipmentService(Calls& calls) : calls(calls) {}

    grpc::Status ChangeEquipment(grpc::ServerContext* context, const proto::ChangeShipEquipmentReq* request,
                                 proto::EmptyMessage* response) override;
    grpc::Status Upgrade(grpc::ServerContext* context, const proto::EquipmentUpgradeReq* request,
                         proto::EquipmentStatus* response) override;
    grpc::Status LockEquipment(grpc::ServerContext* context, const proto::LockEquipmentReq* request,
                               proto::EmptyMessage* response) override;
    grpc::Status Disenchant(grpc::ServerContext* context, const proto::DisenchantReq* request,
                            proto::DisenchantResp* response) override;

private:
    Calls& calls;
};

namespace EquipmentRules {

/// The experience items (4301 to 4305) with the experience and the coins each is worth, in that order.
struct ExpItem {
    int32_t id;
    int32_t exp;
    int32_t coins;
};
const std::vector<ExpItem>& ExpItems();

/// What breaking down a piece of `rarity` with `exp` experience returns, as (item, count) for 4301 to 4305: one
/// item of the rarity's own, and half the experience paid out from the largest item down; less than the smallest
/// item's worth is lost.
std::vector<std::pair<int32_t, int32_t>> ReturnedItems(int32_t rarity, int32_t exp);

} // namespace EquipmentRules

} // namespace zorvan

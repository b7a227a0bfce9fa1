#pragma once

#include "protocol/battle/battle.grpc.pb.h"

namespace zorvan {

class Calls;

/// The sortie on a lane map: beginning it at a start point with a fleet and a support ship, moving from point to
/// point, entering a battle, reviving a ship and leaving. The result of a battle comes with the battle result
/// upload.
class BattleService final : public proto::Battle::Service {
public:
    explicit BattleService(Calls& calls) : calls(calls) {}

    grpc::Status AllMapInfo(grpc::ServerContext* context, const proto::EmptyMessage* request,
                            proto::AllMapInfoResp* response) override;
    grpc::Status SetStartPointAndTeam(grpc::ServerContext* context, const proto::SetStarPointAndTeamReq* request,
                                      proto::MapInfoResp* response) override;
    grpc::Status MoveToStage(grpc::ServerContext* context, const proto::MoveToReq* request,
                             proto::MapInfoResp* response) override;
    grpc::Status UpdateDeckPos(grpc::ServerContext* context, const proto::PosUpdateReq* request,
                               proto::MapInfoResp* response) override;
    grpc::Status EnterBattle(grpc::ServerContext* context, const proto::EnterBattleReq* request,
                             proto::BattleStartResp* response) override;
    grpc::Status ReviveShip(grpc::ServerContext* context, const proto::ReviveShipReq* request,
                            proto::ShipStatus* response) override;
    grpc::Status LeaveMap(grpc::ServerContext* context, const proto::LeaveMapReq* request,
                          proto::MapInfoResp* response) override;

private:
    Calls& calls;
};

} // namespace zorvan

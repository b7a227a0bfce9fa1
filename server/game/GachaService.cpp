#include "server/game/GachaService.h"

#include "server/game/Calls.h"
#include "server/game/GachaDraws.h"

#include <grpcpp/server_context.h>

namespace zorvan {

grpc::Status GachaService::LootMany(grpc::ServerContext* context, const proto::GachaReq* request,
                                    proto::GachaResultResp* response) {
    std::string player;
    std::string session;
    grpc::Status status = calls.Run(context, "Gacha.LootMany", Calls::Access::Session, [&](CallScope& scope) {
        *response = GachaDraws::Draw(scope, *request);
        player = scope.player;
        session = SessionHash(scope);
    });
    // A cancelled call's answer never reaches the client, which may then send the same draw again.
    if (status.ok() && !context->IsCancelled()) {
        GachaDraws::Delivered(calls.Game(), player, session);
    }
    return status;
}

} // namespace zorvan

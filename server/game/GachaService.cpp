/*
 * Runs the draw as a session call through `Calls`; the response is assigned only once
 * `GachaDraws::Draw` returns, so a refusal leaves it untouched.
 */
#include "server/game/GachaService.h"

#include "server/game/Calls.h"
#include "server/game/GachaDraws.h"

namespace zorvan {

grpc::Status GachaService::LootMany(grpc::ServerContext* context, const proto::GachaReq* request,
                                    proto::GachaResultResp* response) {
    return calls.Run(context, "Gacha.LootMany", Calls::Access::Session,
                     [&](CallScope& scope) { *response = GachaDraws::Draw(scope, *request); });
}

} // namespace zorvan

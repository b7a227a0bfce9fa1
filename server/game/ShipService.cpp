#include "server/game/ShipService.h"

#include "server/game/Calls.h"
#include "server/game/GameError.h"
#include "server/game/Inventory.h"
#include "server/game/Players.h"

#include <fmt/format.h>

namespace zorvan {

grpc::Status ShipService::SetSupportShip(grpc::ServerContext* context, const proto::ShipReq* request,
                                         proto::EmptyMessage*) {
    return calls.Run(context, "Ship.SetSupportShip", Calls::Access::Session, [&](CallScope& scope) {
        if (!Inventory::OwnsShip(scope.db, scope.player, request->shipid())) {
            throw GameError(grpc::StatusCode::INVALID_ARGUMENT,
                            fmt::format("the player owns no ship {}", request->shipid()));
        }
        Players::Update(scope.db, scope.player, "support_ship", request->shipid());
    });
}

} // namespace zorvan

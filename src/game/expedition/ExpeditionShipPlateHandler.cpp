/*
 * Switches a slot between two scene objects bound through reflection, so that after a call one of
 * the pair is active and the other is not, as far as both references resolve.
 */
#include "game/expedition/ExpeditionShipPlateHandler.h"

#include "engine/scene/Object.h"

namespace zorvan {

void ExpeditionShipPlateHandler::Reflect(TypeBuilder<ExpeditionShipPlateHandler>& type) {
    type.Base<ShipPlateBase>()
        .Field("_idle", &ExpeditionShipPlateHandler::_idle)
        .Field("_ship", &ExpeditionShipPlateHandler::_ship);
}

void ExpeditionShipPlateHandler::SetState(bool isIdle) {
    if (Object* idle = _idle.Get()) {
        idle->SetActive(isIdle);
    }
    if (Object* ship = _ship.Get()) {
        ship->SetActive(!isIdle);
    }
}

} // namespace zorvan

#pragma once

#include "engine/scene/Reflection.h"
#include "game/ships/ShipPlateBase.h"

namespace zorvan {

/// One slot of the expedition fleet panel: the ship's picture and figures, or the empty slot's look.
class ExpeditionShipPlateHandler : public ShipPlateBase {
public:
    Ref<Object> _idle;
    Ref<Object> _ship;

    /// True shows the empty look, false the ship.
    void SetState(bool isIdle);

    static void Reflect(TypeBuilder<ExpeditionShipPlateHandler>& type);
};

} // namespace zorvan

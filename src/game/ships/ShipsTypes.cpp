#include "game/ships/ShipsTypes.h"

#include "engine/scene/Reflection.h"
#include "game/ships/ShipListGridAdapter.h"
#include "game/ships/ShipListPlateHandler.h"
#include "game/ships/ShipListScreen.h"
#include "game/ships/ShipPlateBase.h"
#include "game/ships/ShipUIContent.h"

namespace zorvan {

void RegisterShipsTypes(TypeRegistry& registry) {
    registry.RegisterOnce<ShipUIContent>("ShipUIContent");
    registry.RegisterOnce<ShipPlateBase>("ShipPlateBase");
    registry.RegisterOnce<ShipListPlateHandler>("ShipListPlateHandler");
    registry.RegisterOnce<ShipListGridAdapter>("ShipListGridAdapter");
    registry.RegisterOnce<ShipListScreen>("ShipListScreen");
}

} // namespace zorvan

/*
 * Registers the shop types first and then the five component types of the battle result, each
 * under its class name. A new component for this screen needs its own line here to be registered
 * along with them.
 */
#include "game/map/result/ResultTypes.h"

#include "engine/scene/Reflection.h"
#include "game/map/result/BattleResultScreen.h"
#include "game/map/result/DropPlate.h"
#include "game/map/result/ItemDropPlateHandler.h"
#include "game/map/result/ShipExpPlateHandler.h"
#include "game/map/result/UpperGroupHandler.h"
#include "game/shop/ShopTypes.h"

namespace zorvan {

void RegisterResultTypes(TypeRegistry& registry) {
    RegisterShopTypes(registry);
    registry.RegisterOnce<ShipExpPlateHandler>("ShipExpPlateHandler");
    registry.RegisterOnce<UpperGroupHandler>("UpperGroupHandler");
    registry.RegisterOnce<ItemDropPlateHandler>("ItemDropPlateHandler");
    registry.RegisterOnce<DropPlate>("DropPlate");
    registry.RegisterOnce<BattleResultScreen>("BattleResultScreen");
}

} // namespace zorvan

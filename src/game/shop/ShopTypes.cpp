#include "game/shop/ShopTypes.h"

#include "engine/scene/Reflection.h"
#include "game/shop/ShipDropAnimation.h"

namespace zorvan {

void RegisterShopTypes(TypeRegistry& registry) {
    registry.RegisterOnce<ShipDropAnimation>("ShipDropAnimation");
}

} // namespace zorvan

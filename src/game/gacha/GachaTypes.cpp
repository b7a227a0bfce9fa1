/*
 * Ties each gacha class to a string key in the registry it is handed; the key is the bare class
 * name, without the namespace. It keeps no state of its own and returns nothing to its caller.
 */
#include "game/gacha/GachaTypes.h"

#include "engine/scene/Reflection.h"
#include "game/gacha/EquipmentGachaExhibitPlate.h"
#include "game/gacha/EquipmentGachaExhibitionScrollView.h"
#include "game/gacha/EquipmentGachaPerformanceScreen.h"
#include "game/gacha/EquipmentGachaScreen.h"
#include "game/gacha/GachaResultPlates.h"
#include "game/gacha/GachaResultPopupManager.h"
#include "game/gacha/GachaResultScreen.h"
#include "game/gacha/GachaScreenBase.h"
#include "game/gacha/ShipGachaPerformanceScreen.h"
#include "game/gacha/ShipGachaScreen.h"

namespace zorvan {

void RegisterGachaTypes(TypeRegistry& registry) {
    // This class is abstract, since OnReceiveResp and InitMenuButton are pure virtual, so no
    // object of exactly this type can exist. The ship and equipment screens have entries of their
    // own below.
    registry.RegisterOnce<GachaScreenBase>("GachaScreenBase");
    registry.RegisterOnce<ShipGachaScreen>("ShipGachaScreen");
    registry.RegisterOnce<EquipmentGachaScreen>("EquipmentGachaScreen");
    registry.RegisterOnce<EquipmentGachaExhibitPlate>("EquipmentGachaExhibitPlate");
    registry.RegisterOnce<EquipmentGachaExhibitionScrollView>("EquipmentGachaExhibitionScrollView");
    registry.RegisterOnce<ShipGachaPerformanceScreen>("ShipGachaPerformanceScreen");
    registry.RegisterOnce<EquipmentGachaPerformanceScreen>("EquipmentGachaPerformanceScreen");
    registry.RegisterOnce<GachaResultShipPlate>("GachaResultShipPlate");
    registry.RegisterOnce<GachaResultEquipPlate>("GachaResultEquipPlate");
    registry.RegisterOnce<GachaResultScreen>("GachaResultScreen");
    registry.RegisterOnce<GachaResultPopupManager>("GachaResultPopupManager");
}

} // namespace zorvan

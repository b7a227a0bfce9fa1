/*
 * Registers the ship screens' reflected types with the given TypeRegistry, each under a string
 * equal to its class name. It is a flat list with no branches and keeps no state of its own; the
 * fields belonging to a type are described by that type's static Reflect, such as the ones of
 * ShipUIContent and ShipVoicePage.
 */
#include "game/ships/ShipsTypes.h"

#include "engine/scene/Reflection.h"
#include "game/ships/ShipDetailEquipSlot.h"
#include "game/ships/ShipDetailEquipSlotGesture.h"
#include "game/ships/ShipDetailEquipmentStatus.h"
#include "game/ships/ShipDetailPopupManager.h"
#include "game/ships/ShipDetailScreen.h"
#include "game/ships/ShipDetailSkillFrame.h"
#include "game/ships/ShipListGridAdapter.h"
#include "game/ships/ShipListPlateHandler.h"
#include "game/ships/ShipListScreen.h"
#include "game/ships/ShipLoveIndexFrame.h"
#include "game/ships/ShipMessagePage.h"
#include "game/ships/ShipPicBookGridAdapter.h"
#include "game/ships/ShipPicBookScreen.h"
#include "game/ships/ShipPlateBase.h"
#include "game/ships/ShipProfile.h"
#include "game/ships/ShipProfileScreen.h"
#include "game/ships/ShipReinforcementParts.h"
#include "game/ships/ShipReinforcementScreen.h"
#include "game/ships/ShipSkinPlate.h"
#include "game/ships/ShipSkinScreen.h"
#include "game/ships/ShipUIContent.h"
#include "game/ships/ShipVoicePage.h"
#include "game/ships/UpgradeHandlers.h"

namespace zorvan {

void RegisterShipsTypes(TypeRegistry& registry) {
    // A plain record and not a Component, yet registered through the same call as the components
    // that follow.
    registry.RegisterOnce<ShipUIContent>("ShipUIContent");
    registry.RegisterOnce<ShipPlateBase>("ShipPlateBase");
    registry.RegisterOnce<ShipListPlateHandler>("ShipListPlateHandler");
    registry.RegisterOnce<ShipListGridAdapter>("ShipListGridAdapter");
    registry.RegisterOnce<ShipListScreen>("ShipListScreen");
    registry.RegisterOnce<ShipDetailEquipSlot>("ShipDetailEquipSlot");
    registry.RegisterOnce<ShipDetailEquipSlotGesture>("ShipDetailEquipSlotGesture");
    registry.RegisterOnce<ShipDetailEquipmentStatus>("ShipDetailEquipmentStatus");
    registry.RegisterOnce<ShipDetailPopupManager>("ShipDetailPopupManager");
    registry.RegisterOnce<ShipDetailSkillFrame>("ShipDetailSkillFrame");
    registry.RegisterOnce<ShipLoveIndexFrame>("ShipLoveIndexFrame");
    registry.RegisterOnce<ShipDetailScreen>("ShipDetailScreen");
    // The shared base is listed ahead of the two handlers whose Reflect names it through Base. The
    // IUpgradeHandler interface has no Reflect and is not listed.
    registry.RegisterOnce<UpgradeHandlerBase>("UpgradeHandlerBase");
    registry.RegisterOnce<UpgradeAttrHandler>("UpgradeAttrHandler");
    registry.RegisterOnce<UpgradeSkillHandler>("UpgradeSkillHandler");
    // This type and the item plate below it have no header of their own name among the includes,
    // so look for them in the reinforcement headers.
    registry.RegisterOnce<ShipReinforcementDetailPanel>("ShipReinforcementDetailPanel");
    registry.RegisterOnce<ShipReinforcementItemPlate>("ShipReinforcementItemPlate");
    registry.RegisterOnce<ShipReinforcementScreen>("ShipReinforcementScreen");
    registry.RegisterOnce<ShipSkinPlate>("ShipSkinPlate");
    registry.RegisterOnce<ShipSkinScreen>("ShipSkinScreen");
    registry.RegisterOnce<ShipVoicePage>("ShipVoicePage");
    registry.RegisterOnce<ShipProfile>("ShipProfile");
    registry.RegisterOnce<ShipMessagePage>("ShipMessagePage");
    // Another type without a header of its own name, as is ShipPicBookHandler further down; a
    // search by file name will not find either.
    registry.RegisterOnce<ShipMessageTitleItem>("ShipMessageTitleItem");
    registry.RegisterOnce<ShipProfileScreen>("ShipProfileScreen");
    registry.RegisterOnce<ShipPicBookHandler>("ShipPicBookHandler");
    registry.RegisterOnce<ShipPicBookGridAdapter>("ShipPicBookGridAdapter");
    registry.RegisterOnce<ShipPicBookScreen>("ShipPicBookScreen");
}

} // namespace zorvan

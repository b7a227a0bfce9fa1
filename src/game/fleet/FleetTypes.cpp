/*
 * Registers the component types of the fleet and formation screens with the type registry, after
 * the shell and story types they build on. It creates no objects; it only ties each class to a
 * name.
 */
#include "game/fleet/FleetTypes.h"

#include "game/fleet/DeckPopupManager.h"
#include "game/fleet/DeckScreen.h"
#include "game/fleet/ExpeditionConditionPopup.h"
#include "game/fleet/FleetShipParts.h"
#include "game/fleet/FormationPopupManager.h"
#include "game/fleet/FormationScreen.h"
#include "game/fleet/ShipBattleFormationPlateHandler.h"
#include "game/fleet/ShipDeckListGridAdapter.h"
#include "game/fleet/ShipDeckListPlateHandler.h"
#include "game/fleet/ShipDeckPlateHandler.h"
#include "game/fleet/ShipFormationPlateEquipmentSlotHandler.h"
#include "game/fleet/ShipFormationPlateHandler.h"
#include "game/fleet/ShipFormationPlateSlotHandler.h"
#include "game/fleet/TeamSelectToggleHandler.h"
#include "game/story/StoryTypes.h"
#include "shell/ShellTypes.h"

namespace zorvan {

// Each string equals the name of its class. A new component of these screens needs its own line
// here, and a renamed class needs its string looked at as well.
void RegisterFleetTypes(TypeRegistry& registry) {
    // The screen base and the tutorial player the screens build on.
    RegisterShellTypes(registry);
    RegisterStoryTypes(registry);
    // What a type exposes is listed in its own static Reflect, as in FleetShipParts,
    // FormationPopupManager and FormationScreen, so a new field is added there and not here.
    registry.RegisterOnce<FleetShipParts>("FleetShipParts");
    registry.RegisterOnce<ShipDeckPlateControlBase>("ShipDeckPlateControlBase");
    registry.RegisterOnce<ShipDeckSlotBase>("ShipDeckSlotBase");
    registry.RegisterOnce<ShipDeckPlateHandler>("ShipDeckPlateHandler");
    registry.RegisterOnce<ShipFormationPlateHandler>("ShipFormationPlateHandler");
    registry.RegisterOnce<ShipFormationPlateSlotHandler>("ShipFormationPlateSlotHandler");
    registry.RegisterOnce<ShipFormationPlateEquipmentSlotHandler>("ShipFormationPlateEquipmentSlotHandler");
    registry.RegisterOnce<ShipBattleFormationPlateHandler>("ShipBattleFormationPlateHandler");
    registry.RegisterOnce<ShipDeckListPlateHandler>("ShipDeckListPlateHandler");
    registry.RegisterOnce<ShipDeckListGridAdapter>("ShipDeckListGridAdapter");
    registry.RegisterOnce<TeamSelectToggleHandler>("TeamSelectToggleHandler");
    registry.RegisterOnce<FormationScreen>("FormationScreen");
    registry.RegisterOnce<FormationPopupManager>("FormationPopupManager");
    registry.RegisterOnce<DeckScreen>("DeckScreen");
    registry.RegisterOnce<ExpeditionConditionPopup>("ExpeditionConditionPopup");
    registry.RegisterOnce<DeckPopupManager>("DeckPopupManager");
}

} // namespace zorvan

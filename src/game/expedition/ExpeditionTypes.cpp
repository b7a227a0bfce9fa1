/*
 * Binds the seven component classes of the expedition screen to string names in the type registry
 * it is handed.
 */
#include "game/expedition/ExpeditionTypes.h"

#include "engine/scene/Reflection.h"
#include "game/expedition/ExpeditionDeckHandler.h"
#include "game/expedition/ExpeditionExpPopup.h"
#include "game/expedition/ExpeditionListScrollRectItemsAdapter.h"
#include "game/expedition/ExpeditionPlateHandler.h"
#include "game/expedition/ExpeditionPopupManager.h"
#include "game/expedition/ExpeditionScreen.h"
#include "game/expedition/ExpeditionShipPlateHandler.h"

namespace zorvan {

void RegisterExpeditionTypes(TypeRegistry& registry) {
    // Each name is a literal and is not derived from the class, so renaming a class leaves its
    // registered name as it was until the string is changed too.
    registry.RegisterOnce<ExpeditionScreen>("ExpeditionScreen");
    registry.RegisterOnce<ExpeditionListScrollRectItemsAdapter>("ExpeditionListScrollRectItemsAdapter");
    registry.RegisterOnce<ExpeditionPlateHandler>("ExpeditionPlateHandler");
    registry.RegisterOnce<ExpeditionDeckHandler>("ExpeditionDeckHandler");
    registry.RegisterOnce<ExpeditionShipPlateHandler>("ExpeditionShipPlateHandler");
    registry.RegisterOnce<ExpeditionPopupManager>("ExpeditionPopupManager");
    registry.RegisterOnce<ExpeditionExpPopup>("ExpeditionExpPopup");
}

} // namespace zorvan

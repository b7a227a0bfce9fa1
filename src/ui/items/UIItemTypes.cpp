/*
 * Enters nine item plate, popup and manager types into the registry in one fixed order.
 */
#include "ui/items/UIItemTypes.h"

#include "engine/scene/Reflection.h"
#include "ui/items/AwardItemPlate.h"
#include "ui/items/AwardItemPopup.h"
#include "ui/items/CommonItemPlate.h"
#include "ui/items/FilterPopupManager.h"
#include "ui/items/ItemDetailPopup.h"
#include "ui/items/ItemDetailPopupManager.h"
#include "ui/items/ShipFilterPopup.h"
#include "ui/items/TutorialPaginationPopup.h"

namespace zorvan {

// The order of the calls matters: a type that names another listed type as its base has to come
// after it, so a new entry belongs below its base. The names are plain strings and do not follow
// when a class is renamed.
void RegisterUIItemTypes(TypeRegistry& registry) {
    // Bases before the types that build on them.
    registry.RegisterOnce<CommonItemPlate>("CommonItemPlate");
    registry.RegisterOnce<AwardItemPlate>("AwardItemPlate");
    registry.RegisterOnce<AwardItemParam>("AwardItemParam");
    registry.RegisterOnce<AwardItemPopup>("AwardItemPopup");
    registry.RegisterOnce<ItemDetailPopup>("ItemDetailPopup");
    registry.RegisterOnce<ItemDetailPopupManager>("ItemDetailPopupManager");
    registry.RegisterOnce<TutorialPaginationPopup>("TutorialPaginationPopup");
    registry.RegisterOnce<ShipFilterPopup>("ShipFilterPopup");
    registry.RegisterOnce<FilterPopupManager>("FilterPopupManager");
}

} // namespace zorvan

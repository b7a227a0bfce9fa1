/*
 * Enters the equipment plates, grids, popups, slots and screens into the registry it is given,
 * together with two ship classes that one of the plates builds on. Each call ties a class to a
 * text name spelled like the class. Plates and parts come first and the two screens last.
 */
#include "game/equipment/EquipmentTypes.h"

#include "engine/scene/Reflection.h"
#include "game/equipment/DisenchantEquipPlate.h"
#include "game/equipment/EquipEditPopupManager.h"
#include "game/equipment/EquipListPopupManager.h"
#include "game/equipment/EquipOutLinePropertySetter.h"
#include "game/equipment/EquipmentChangePopup.h"
#include "game/equipment/EquipmentDetail.h"
#include "game/equipment/EquipmentDetailPopup.h"
#include "game/equipment/EquipmentDetailShipPlate.h"
#include "game/equipment/EquipmentEditDropPool.h"
#include "game/equipment/EquipmentEditListGridAdapter.h"
#include "game/equipment/EquipmentEditScreen.h"
#include "game/equipment/EquipmentEditSlot.h"
#include "game/equipment/EquipmentFilterPopup.h"
#include "game/equipment/EquipmentGridBase.h"
#include "game/equipment/EquipmentItemButton.h"
#include "game/equipment/EquipmentListGridAdapter.h"
#include "game/equipment/EquipmentListScreen.h"
#include "game/equipment/EquipmentPlate.h"
#include "game/equipment/SimpleEquipPlate.h"
#include "game/ships/ShipPlateBase.h"
#include "game/ships/ShipUIContent.h"

namespace zorvan {

// The class appears once as template argument and once as text, so the text does not follow when a
// class is renamed. A new type needs its header included above as well as a line here.
void RegisterEquipmentTypes(TypeRegistry& registry) {
    registry.RegisterOnce<SimpleEquipPlate>("SimpleEquipPlate");
    registry.RegisterOnce<DisenchantEquipPlate>("DisenchantEquipPlate");
    // Its Reflect names SimpleEquipPlate as base, which is entered first; keep a base ahead of the
    // classes that build on it.
    registry.RegisterOnce<EquipmentPlate>("EquipmentPlate");
    registry.RegisterOnce<EquipOutLinePropertySetter>("EquipOutLinePropertySetter");
    registry.RegisterOnce<EquipmentGridBase>("EquipmentGridBase");
    // One entry serves both pages of the list screen, whose equipListView and equipDisenchantList
    // are of this same type.
    registry.RegisterOnce<EquipmentListGridAdapter>("EquipmentListGridAdapter");
    registry.RegisterOnce<EquipmentEditListGridAdapter>("EquipmentEditListGridAdapter");
    registry.RegisterOnce<EquipmentDetail>("EquipmentDetail");
    registry.RegisterOnce<EquipmentItemButton>("EquipmentItemButton");
    registry.RegisterOnce<EquipmentDetailPopup>("EquipmentDetailPopup");
    // The carrying ship's plate builds on the ship plates, which the content build does not register otherwise.
    registry.RegisterOnce<ShipUIContent>("ShipUIContent");
    registry.RegisterOnce<ShipPlateBase>("ShipPlateBase");
    registry.RegisterOnce<EquipmentDetailShipPlate>("EquipmentDetailShipPlate");
    registry.RegisterOnce<EquipmentChangePopup>("EquipmentChangePopup");
    registry.RegisterOnce<EquipmentFilterPopup>("EquipmentFilterPopup");
    registry.RegisterOnce<EquipListPopupManager>("EquipListPopupManager");
    registry.RegisterOnce<EquipEditPopupManager>("EquipEditPopupManager");
    registry.RegisterOnce<EquipmentEditSlot>("EquipmentEditSlot");
    registry.RegisterOnce<EquipmentEditDropPool>("EquipmentEditDropPool");
    // Refers to the grid adapter and the popup manager, both already entered above.
    registry.RegisterOnce<EquipmentListScreen>("EquipmentListScreen");
    registry.RegisterOnce<EquipmentEditScreen>("EquipmentEditScreen");
}

} // namespace zorvan

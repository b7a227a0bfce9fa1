/*
 * Enters the admiral room's and inbox's classes into a type registry, each under a string that
 * equals its C++ class name. The function keeps no state of its own; which fields and methods a
 * class exposes is set by that class's Reflect, as in EmblemCell and EmblemPopup.
 */
#include "game/admiral/AdmiralTypes.h"

#include "engine/scene/Reflection.h"
#include "game/admiral/AdmiralRoomScene.h"
#include "game/admiral/AdmiralRoomScreen.h"
#include "game/admiral/EmblemCell.h"
#include "game/admiral/EmblemLists.h"
#include "game/admiral/EmblemPopup.h"
#include "game/admiral/ItemPlateBase.h"
#include "game/admiral/ItemWareHouseScreen.h"
#include "game/admiral/ItemWarehouseGridAdapter.h"
#include "game/admiral/MessageViews.h"
#include "game/admiral/PlayerInfoPopupManager.h"

namespace zorvan {

void RegisterAdmiralTypes(TypeRegistry& registry) {
    // The string is written apart from the class, so renaming a class leaves its registered name
    // as it was. A further class needs its header above and its own line here.
    registry.RegisterOnce<AdmiralRoomScene>("AdmiralRoomScene");
    registry.RegisterOnce<AdmiralRoomScreen>("AdmiralRoomScreen");
    registry.RegisterOnce<PlayerInfoPopupManager>("PlayerInfoPopupManager");
    registry.RegisterOnce<EmblemPopup>("EmblemPopup");
    registry.RegisterOnce<EmblemCell>("EmblemCell");
    registry.RegisterOnce<EmblemScrollAdapter>("EmblemScrollAdapter");
    registry.RegisterOnce<EmblemGridAdapter>("EmblemGridAdapter");
    registry.RegisterOnce<ItemUIContent>("ItemUIContent");
    registry.RegisterOnce<ItemPlateBase>("ItemPlateBase");
    registry.RegisterOnce<ItemWarehousePlate>("ItemWarehousePlate");
    registry.RegisterOnce<ItemWarehouseGridAdapter>("ItemWarehouseGridAdapter");
    registry.RegisterOnce<ItemWareHouseScreen>("ItemWareHouseScreen");
    registry.RegisterOnce<MessageItem>("MessageItem");
    registry.RegisterOnce<MessageContent>("MessageContent");
    registry.RegisterOnce<MessageBoxScrollView>("MessageBoxScrollView");
    registry.RegisterOnce<MessageTitleScrollView>("MessageTitleScrollView");
}

} // namespace zorvan

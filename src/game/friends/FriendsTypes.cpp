/*
 * Enters the friend components in the type registry under their string names, with the ship types
 * registered ahead of them.
 */
#include "game/friends/FriendsTypes.h"

#include "engine/scene/Reflection.h"
#include "game/friends/FriendFilterPopup.h"
#include "game/friends/FriendPlateHandler.h"
#include "game/friends/FriendPopupManager.h"
#include "game/friends/FriendScreens.h"
#include "game/friends/FriendScrollRectItemsAdapter.h"
#include "game/friends/SupportListScreen.h"
#include "game/ships/ShipsTypes.h"

namespace zorvan {

void RegisterFriendsTypes(TypeRegistry& registry) {
    RegisterShipsTypes(registry);
    registry.RegisterOnce<ToggleFriendSort>("ToggleFriendSort");
    registry.RegisterOnce<FriendFilterPopup>("FriendFilterPopup");
    registry.RegisterOnce<FriendPopupManager>("FriendPopupManager");
    registry.RegisterOnce<FriendPlateHandler>("FriendPlateHandler");
    registry.RegisterOnce<FriendScrollRectItemsAdapter>("FriendScrollRectItemsAdapter");
    // The base screen goes in before the four screens that derive from it; SupportListScreen names
    // it as its base in Reflect. A new friend screen belongs below this line, and its name string
    // has to differ from the ones already used here.
    registry.RegisterOnce<FriendScreenBase>("FriendScreenBase");
    registry.RegisterOnce<SupportListScreen>("SupportListScreen");
    registry.RegisterOnce<FriendListScreen>("FriendListScreen");
    registry.RegisterOnce<ConfirmationListScreen>("ConfirmationListScreen");
    registry.RegisterOnce<SearchListScreen>("SearchListScreen");
    registry.RegisterOnce<SearchIdPopup>("SearchIdPopup");
}

} // namespace zorvan

/*
 * Registers the shop's component types, gacha and purchase popups included, under the names by
 * which the registry knows them. The port's types go in first because the shop menu derives from
 * one of their screens. A new shop component needs its own line here.
 */
#include "game/shop/ShopTypes.h"

#include "engine/scene/Reflection.h"
#include "game/port/PortTypes.h"
#include "game/shop/GachaPopupManager.h"
#include "game/shop/GachaWidgets.h"
#include "game/shop/ShipDropAnimation.h"
#include "game/shop/ShopBuyItemPopup.h"
#include "game/shop/ShopBuyPresentBoxPopup.h"
#include "game/shop/ShopDetailPopupManager.h"
#include "game/shop/ShopDetailScreen.h"
#include "game/shop/ShopIAPController.h"
#include "game/shop/ShopItemPlate.h"
#include "game/shop/ShopListView.h"
#include "game/shop/ShopMenuScreen.h"
#include "game/shop/ShopScene.h"

namespace zorvan {

void RegisterShopTypes(TypeRegistry& registry) {
    // The shop's menu is one of the port's room menus.
    RegisterPortTypes(registry);
    // The strings are written out by hand and here equal the class names. Renaming a class does
    // not change its string, so the two must be kept in step deliberately: anything that looks the
    // type up by name depends on the string.
    registry.RegisterOnce<ShipDropAnimation>("ShipDropAnimation");
    registry.RegisterOnce<ShopScene>("ShopScene");
    registry.RegisterOnce<ShopMenuScreen>("ShopMenuScreen");
    registry.RegisterOnce<ShopDetailScreen>("ShopDetailScreen");
    registry.RegisterOnce<ShopListView>("ShopListView");
    registry.RegisterOnce<ShopItemPlate>("ShopItemPlate");
    registry.RegisterOnce<ShopDetailPopupManager>("ShopDetailPopupManager");
    registry.RegisterOnce<ShopConfirmReloadPopup>("ShopConfirmReloadPopup");
    registry.RegisterOnce<ShopBuyPopupBase>("ShopBuyPopupBase");
    registry.RegisterOnce<ShopBuyItemPopup>("ShopBuyItemPopup");
    registry.RegisterOnce<ShopBuyPresentBoxPopup>("ShopBuyPresentBoxPopup");
    registry.RegisterOnce<ShopBuyCharaSkinPopup>("ShopBuyCharaSkinPopup");
    registry.RegisterOnce<ShopIAPController>("ShopIAPController");
    registry.RegisterOnce<GachaPopup>("GachaPopup");
    registry.RegisterOnce<GachaPopupManager>("GachaPopupManager");
    registry.RegisterOnce<TimesToggle>("TimesToggle");
    registry.RegisterOnce<BannerSwitchButtonGroup>("BannerSwitchButtonGroup");
    registry.RegisterOnce<ShipExhibitionShaderHelper>("ShipExhibitionShaderHelper");
}

} // namespace zorvan

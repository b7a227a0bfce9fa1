#pragma once

#include "framework/GameDefine.h"
#include "game/port/MenuScreenBase.h"
#include "game/shop/ShopTutorial.h"

namespace zorvan {

/// The shop's menu: the event shop (while one runs), the supplies shop and the crystal shop. It fetches the shop
/// state first when it is stale. Its buttons make no sound of their own; each action plays its own. On the first
/// visits its guidance leads into the crystal shop, then into the supplies shop.
class ShopMenuScreen : public MenuScreenBase {
public:
    void OnClickMenuButton(GameDefine::eShopType shopType);

    static void Reflect(TypeBuilder<ShopMenuScreen>& type);

protected:
    void AddLoadTask() override;
    void OnFinishLoadProcess() override;
    void SetActionList() override;
    void SetText() override;

private:
    /// Slot 0 leads into the crystal shop, slot 1 into the supplies shop.
    ShopTutorial tutorial;
};

} // namespace zorvan

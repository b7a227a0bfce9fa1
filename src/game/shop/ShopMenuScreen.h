#pragma once

#include "framework/GameDefine.h"
#include "game/port/MenuScreenBase.h"

namespace zorvan {

/// The shop's menu: the event shop (while one runs), the supplies shop and the crystal shop. It fetches the shop
/// state first when it is stale. Its buttons make no sound of their own; each action plays its own.
class ShopMenuScreen : public MenuScreenBase {
public:
    void OnClickMenuButton(GameDefine::eShopType shopType);

    static void Reflect(TypeBuilder<ShopMenuScreen>& type);

protected:
    void AddLoadTask() override;
    void SetActionList() override;
    void SetText() override;
};

} // namespace zorvan

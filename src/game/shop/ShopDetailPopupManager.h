#pragma once

#include "core/Task.h"
#include "data/state/shop/ShopWorkData.h"
#include "engine/canvas/ItemTemplate.h"
#include "ui/CommonPopupManager.h"

#include <glm/vec2.hpp>

#include <memory>

namespace zorvan {

class CommonPopup;
class Image;
class Label;
class ShopBuyCharaSkinPopup;
class ShopBuyItemPopup;
class ShopBuyPopupBase;
class ShopBuyPresentBoxPopup;
class ShopDetailScreen;

/// The paid reload's question: its price and the reloads left before and after.
class ShopConfirmReloadPopup : public Component {
public:
    Ref<Label> label;
    Ref<Image> icon;

    void SetData(int32_t coinId, int32_t coinValue, int32_t remainTimes);

    static void Reflect(TypeBuilder<ShopConfirmReloadPopup>& type);

private:
    SerialDisposable iconLoad;
};

/// The popups of the shop's goods screen and its two roads to the server: the paid reload of a rotating line-up,
/// and the purchase of goods for game currency, which pays locally once the server has answered, delivers what
/// was bought, reveals a new ship and counts the units bought. Real-money goods go to the store instead.
class ShopDetailPopupManager : public CommonPopupManager {
public:
    enum class ePopupType { None = 0, ReloadConfirm = 1, BuyItem = 2, BuyPresentBox = 3, BuyCharaSkin = 4 };

    ePopupType currentPopupType = ePopupType::None;
    bool isPopupOpen() const { return currentPopupType != ePopupType::None; }

    Ref<ShopDetailScreen> shopDetailScreen;
    ItemTemplate reloadConfirmTemplate;
    ItemTemplate buyItemTemplate;
    ItemTemplate buyPresentBoxTemplate;
    ItemTemplate buyCharaSkinTemplate;
    glm::vec2 longFrameSize{1131, 661};
    glm::vec2 shortFrameSize{990, 661};
    /// The new ship of the purchase in progress whose reveal is still due; 0 for none.
    int32_t dropShipId = 0;

    void OnClickReload(int32_t coinId, int32_t coinValue, int32_t remainTimes, int32_t shopId);
    void OnClickBuyItem(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId);
    void OnClickBuyPresentBox(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId);
    void OnClickBuyCharaSkin(std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId);
    void OnClickCancel();

    static void Reflect(TypeBuilder<ShopDetailPopupManager>& type);

private:
    CommonPopup* Frame(size_t index, Ref<CommonPopup>& slot, ePopupType type);
    void OpenBuy(ePopupType type, std::shared_ptr<ShopWorkData::ShopItemData> data, int32_t shopId);
    ShopBuyPopupBase* PopupOf(GameDefine::eShopGoodsType kind) const;
    void OnConfirmReload(int32_t shopId, int32_t coinId, int32_t coinValue);
    static Task<void> OnConfirmBuyItem(Ref<ShopDetailPopupManager> self, int32_t shopId,
                                       std::shared_ptr<ShopWorkData::ShopItemData> itemData);
    static Task<void> PrepareNewShip(Ref<ShopDetailPopupManager> self, int32_t shipId);
    void RevealNewShip();

    Ref<CommonPopup> commonPopupFrame;
    Ref<CommonPopup> buyItemPopupFrame;
    Ref<ShopConfirmReloadPopup> shopReloadConfirmPopup;
    Ref<ShopBuyItemPopup> shopBuyItemPopup;
    Ref<ShopBuyPresentBoxPopup> shopBuyPresentBox;
    Ref<ShopBuyCharaSkinPopup> shopBuyCharaSkinPopup;
};

} // namespace zorvan

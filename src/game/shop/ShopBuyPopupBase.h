#pragma once

#include "core/SerialDisposable.h"
#include "data/master/Item.h"
#include "data/state/shop/ShopWorkData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>

namespace zorvan {

class Image;
class Label;

namespace Kerzo {
class CommonButton;
}

/// What the three buy popups share: the goods' icon and name, the unit price with its currency (or the
/// real-money mark), the currency owned before and after, and whether the frame's confirm button may buy.
class ShopBuyPopupBase : public Component {
public:
    Ref<Image> itemIcon;
    Ref<Label> itemName;
    Ref<Image> resImage;
    Ref<Label> price;
    Ref<Object> moneyMark;
    Ref<Image> ownResImage;
    Ref<Label> ownResNumBefore;
    Ref<Label> ownResNumAfter;

    int32_t canBuyNum = 0;
    /// The units the purchase buys; 0 and the confirm button does nothing.
    int32_t buyNum = 0;
    std::shared_ptr<const Item> resData;
    std::shared_ptr<ShopWorkData::ShopItemData> shopItemData;
    Ref<Kerzo::CommonButton> leftButton;

    virtual void SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm);
    virtual void UpdateOwnResNum();
    /// The goods cannot be shown: nothing can be bought.
    virtual void SetContentForError();

    static void Reflect(TypeBuilder<ShopBuyPopupBase>& type);

protected:
    /// The confirm button buys (white, the OK sound) or refuses (grey, the error sound).
    void SetConfirmable(bool buys);
    bool IsRealMoney() const;

    SerialDisposable iconLoad;
    SerialDisposable resLoad;
    SerialDisposable ownResLoad;
};

} // namespace zorvan

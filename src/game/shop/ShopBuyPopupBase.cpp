/*
 * Fills the parts common to the buy popups and decides whether the confirm button buys. SetData
 * stores the goods and the button, draws the price and currency, then hands over to
 * UpdateOwnResNum, which compares the cost of buyNum units with the currency owned. buyNum must be
 * set before SetData is called, since the cost is worked out during that call. Missing rows or too
 * little currency leave buyNum at 0, the value the confirm handler in ShopDetailPopupManager
 * checks.
 */
#include "game/shop/ShopBuyPopupBase.h"

#include "core/Format.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/shop/ShopGoods.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "game/shop/ShopLooks.h"
#include "ui/widgets/CommonButton.h"

namespace zorvan {

void ShopBuyPopupBase::Reflect(TypeBuilder<ShopBuyPopupBase>& type) {
    type.Field("itemIcon", &ShopBuyPopupBase::itemIcon)
        .Field("itemName", &ShopBuyPopupBase::itemName)
        .Field("resImage", &ShopBuyPopupBase::resImage)
        .Field("price", &ShopBuyPopupBase::price)
        .Field("moneyMark", &ShopBuyPopupBase::moneyMark)
        .Field("ownResImage", &ShopBuyPopupBase::ownResImage)
        .Field("ownResNumBefore", &ShopBuyPopupBase::ownResNumBefore)
        .Field("ownResNumAfter", &ShopBuyPopupBase::ownResNumAfter);
}

// False also when there is no goods row, so a caller that needs the row tests for it separately,
// as UpdateOwnResNum does.
bool ShopBuyPopupBase::IsRealMoney() const {
    return shopItemData && shopItemData->masterData && shopItemData->masterData->CoinId == 0;
}

void ShopBuyPopupBase::SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) {
    leftButton = Ref<Kerzo::CommonButton>(confirm);
    shopItemData = std::move(data);
    resData = nullptr;
    if (!shopItemData || !shopItemData->masterData) {
        SetContentForError();
        return;
    }
    const ShopTable& row = *shopItemData->masterData;
    if (row.CoinId >= 1) {
        resData = ItemWorkData::ItemData::GetMasterData(row.CoinId);
        // A currency without an item row counts as goods that cannot be shown.
        if (!resData) {
            SetContentForError();
            return;
        }
    }
    if (row.CoinId != 0) {
        ShopLooks::LoadInto(resLoad, resImage.Get(), Format(GameDefine::ITEM_ICON_PATH, row.CoinId));
        ShopLooks::LoadInto(ownResLoad, ownResImage.Get(), Format(GameDefine::ITEM_ICON_PATH, row.CoinId));
    } else {
        // Real-money goods have no currency icon; clearing removes one left from goods shown
        // before.
        ShopLooks::Clear(resImage.Get());
        ShopLooks::Clear(ownResImage.Get());
    }
    if (Label* shown = price.Get()) {
        shown->SetText(std::to_string(ShopGoods::UnitPrice(row)));
    }
    if (Object* mark = moneyMark.Get()) {
        mark->SetActive(row.CoinId == 0);
    }
    if (row.CoinId != 0) {
        UpdateOwnResNum();
    } else {
        // Paid in the store: the store asks for the money, so the confirm button always buys.
        SetConfirmable(true);
    }
}

void ShopBuyPopupBase::UpdateOwnResNum() {
    if (!shopItemData || !shopItemData->masterData || IsRealMoney()) {
        return;
    }
    const ShopTable& row = *shopItemData->masterData;
    const int64_t owned = ShopLooks::OwnedCurrency(row.CoinId);
    // With 300 owned and a total of 500 this is -200: the label shows 300, buyNum drops to 0 and
    // the button refuses. With a total of 300 it is 0, which still buys.
    const int64_t after = owned - ShopGoods::Price(row, buyNum);
    if (Label* before = ownResNumBefore.Get()) {
        before->SetText(std::to_string(owned));
    }
    Label* afterLabel = ownResNumAfter.Get();
    bool buys = true;
    if (after < 0) {
        if (afterLabel) {
            afterLabel->SetText(std::to_string(owned));
        }
        ShopLooks::Paint(afterLabel, 5);
        buyNum = 0;
        buys = false;
    } else {
        if (afterLabel) {
            afterLabel->SetText(std::to_string(after));
        }
        ShopLooks::Paint(afterLabel, 4);
        buys = buyNum >= 1;
    }
    SetConfirmable(buys);
}

// Changes only the tint and the sound; the button still takes clicks, so what really stops a
// purchase is buyNum being 0.
void ShopBuyPopupBase::SetConfirmable(bool buys) {
    if (Kerzo::CommonButton* button = leftButton.Get()) {
        if (Graphic* graphic = button->targetGraphic.Get()) {
            graphic->color = buys ? Color{1, 1, 1, 1} : Color{0.5f, 0.5f, 0.5f, 1};
        }
        button->seId = buys ? SoundDefine::eSE::ClickOK : SoundDefine::eSE::ClickError;
    }
}

void ShopBuyPopupBase::SetContentForError() {
    ShopLooks::Clear(itemIcon.Get());
    ShopLooks::Clear(resImage.Get());
    ShopLooks::Clear(ownResImage.Get());
    if (Label* name = itemName.Get()) {
        name->SetText("UnKnown");
    }
    for (const Ref<Label>& label : {ownResNumAfter, ownResNumBefore, price}) {
        if (Label* shown = label.Get()) {
            shown->SetText("");
        }
    }
    canBuyNum = 0;
    buyNum = 0;
    SetConfirmable(false);
}

} // namespace zorvan

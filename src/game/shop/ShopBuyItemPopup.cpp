/*
 * Fills the purchase dialog for one shop row, an item or a piece of equipment, and lets the player
 * choose how many to buy. SetData starts from zero, lets the base class take in the row, shows the
 * frame that fits the goods and works out the largest count that can be bought. The chosen count
 * then stays between 0 and that maximum: the step handler refuses anything outside it, and the max
 * handler jumps to its upper end. Both refresh the labels after a change.
 */
#include "game/shop/ShopBuyItemPopup.h"

#include "core/Format.h"
#include "data/master/MasterDataManager.h"
#include "data/model/EquipmentWorkData.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "data/state/shop/ShopGoods.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "game/shop/ShopLooks.h"

#include <algorithm>

namespace zorvan {

namespace {

void Text(const Ref<Label>& label, const std::string& text) {
    // An empty Ref is skipped, so a layout without some label still gets the rest filled.
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

void Show(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

/// Entry `rarity` - 1 of `sprites`, or entry 0 for a rarity outside them; null for an empty list.
std::shared_ptr<const SpriteAsset> ByRarity(const std::vector<std::shared_ptr<const SpriteAsset>>& sprites, int rarity,
                                            size_t count) {
    if (sprites.empty()) {
        return nullptr;
    }
    // With a count of 5, rarity 3 gives index 2, while 0 and 7 both give index 0.
    const size_t index = rarity >= 1 && static_cast<size_t>(rarity) <= count ? rarity - 1 : 0;
    // `count` may come from another, longer list. With a count of 5 and only three sprites, rarity
    // 5 gives index 4, which is cut to 2.
    return sprites[std::min(index, sprites.size() - 1)];
}

void SetSprite(Image* image, std::shared_ptr<const SpriteAsset> sprite) {
    if (image) {
        image->sprite = std::move(sprite);
    }
}

void Show(const Ref<Image>& image, bool shown) {
    if (Image* target = image.Get()) {
        target->GetObject().SetActive(shown);
    }
}

void Stars(const std::vector<Ref<Object>>& stars, int rarity) {
    for (size_t i = 0; i < stars.size(); ++i) {
        // Rarity 3 lights the first three stars. The index is cast to int so that a negative
        // rarity compares as signed and hides them all.
        Show(stars[i], static_cast<int>(i) < rarity);
    }
}

} // namespace

void ShopBuyItemPopup::Reflect(TypeBuilder<ShopBuyItemPopup>& type) {
    type.Base<ShopBuyPopupBase>()
        .Field("equipFrame", &ShopBuyItemPopup::equipFrame)
        .Field("equipRarityFrame", &ShopBuyItemPopup::equipRarityFrame)
        .Field("equipIcon", &ShopBuyItemPopup::equipIcon)
        .Field("stars", &ShopBuyItemPopup::stars)
        .Field("itemFrame", &ShopBuyItemPopup::itemFrame)
        .Field("itemRarityFrame", &ShopBuyItemPopup::itemRarityFrame)
        .Field("itemRarity", &ShopBuyItemPopup::itemRarity)
        .Field("frameSprites", &ShopBuyItemPopup::frameSprites)
        .Field("rarityFrameSprites", &ShopBuyItemPopup::rarityFrameSprites)
        .Field("itemRarityFrameSprites", &ShopBuyItemPopup::itemRarityFrameSprites)
        .Field("itemStackNum", &ShopBuyItemPopup::itemStackNum)
        .Field("description", &ShopBuyItemPopup::description)
        .Field("ownItemNum", &ShopBuyItemPopup::ownItemNum)
        .Field("buyItemNum", &ShopBuyItemPopup::buyItemNum)
        .Field("ownRoot", &ShopBuyItemPopup::ownRoot)
        .Method("OnClickChangeNum", &ShopBuyItemPopup::OnClickChangeNum)
        .Method("OnClickMaxButton", &ShopBuyItemPopup::OnClickMaxButton);
}

void ShopBuyItemPopup::SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) {
    // Both are cleared before anything can return early, so a row that cannot be shown leaves no
    // count from the previous one and nothing to buy.
    buyNum = 0;
    canBuyNum = 0;
    // Must come before the checks below, which read the row and the currency data held by the
    // popup.
    ShopBuyPopupBase::SetData(data, confirm);
    if (!shopItemData || !shopItemData->masterData || (shopItemData->masterData->CoinId >= 1 && !resData)) {
        return;
    }
    const ShopTable& row = *shopItemData->masterData;
    Text(itemStackNum, std::to_string(row.Num));
    auto& master = MasterDataManager::instance();
    ItemWorkData* items = ShopLooks::Items();
    const int32_t currency = row.CoinId != 0 ? ShopLooks::OwnedCurrency(row.CoinId) : 0;
    if (row.GoodsType == GameDefine::eShopGoodsType::Item) {
        auto item = master.masterItemData.Get(row.GoodsId);
        if (!item) {
            SetContentForError();
            return;
        }
        Show(itemFrame, true);
        Show(equipFrame, false);
        ShopLooks::LoadInto(iconLoad, itemIcon.Get(), Format(GameDefine::ITEM_ICON_PATH, item->Id));
        SetSprite(itemRarityFrame.Get(), ByRarity(itemRarityFrameSprites, item->Rarity, itemRarityFrameSprites.size()));
        Stars(itemRarity, item->Rarity);
        Text(itemName, item->Name);
        Text(description, item->Description);
        const int32_t owned = items ? items->GetItemAmount(item->Id) : 0;
        Text(ownItemNum, std::to_string(owned));
        canBuyNum = ShopGoods::CanBuyNum(*shopItemData, item->Limit, owned, currency);
    } else {
        // Goods of any type other than Item are treated as equipment.
        Show(equipFrame, true);
        Show(itemFrame, false);
        auto equipment = master.masterEquipmentData.Get(row.GoodsId);
        if (!equipment) {
            SetContentForError();
            return;
        }
        ShopLooks::LoadInto(iconLoad, equipIcon.Get(), Format(GameDefine::EQUIP_ICON_PATH, equipment->ImageId));
        Text(itemName, equipment->Name);
        // Both faces follow the rarity within the list of faces, else both take their first entry.
        SetSprite(equipFrame.Get(), ByRarity(frameSprites, equipment->Rarity, frameSprites.size()));
        // The count is that of the faces, so both pictures judge the rarity by the same range even
        // when this list is shorter.
        SetSprite(equipRarityFrame.Get(), ByRarity(rarityFrameSprites, equipment->Rarity, frameSprites.size()));
        Stars(stars, equipment->Rarity);
        Text(description, equipment->Desc);
        // Zeros stand in for the limit and the owned count, so pieces already held do not enter
        // the result.
        canBuyNum = ShopGoods::CanBuyNum(*shopItemData, 0, 0, currency);
        int32_t owned = 0;
        WorkDataManager* work = WorkDataManager::instance();
        if (work && work->equipmentWorkData) {
            for (const auto& piece : work->equipmentWorkData->GetList()) {
                // Equipment is held as single pieces, so the owned number is found by counting
                // those with this id; null entries are passed over.
                owned += piece && piece->Eid == equipment->Id ? 1 : 0;
            }
        }
        Text(ownItemNum, std::to_string(owned));
    }
    // Starts at one when at least one can be bought, else at zero.
    buyNum = canBuyNum > 0 ? 1 : 0;
    Show(ownRoot, row.CoinId != 0);
    if (row.CoinId != 0) {
        UpdateOwnResNum();
    } else {
        // A row with CoinId 0 has its owned area hidden, so only the count is written.
        Text(buyItemNum, std::to_string(buyNum));
    }
}

void ShopBuyItemPopup::UpdateOwnResNum() {
    ShopBuyPopupBase::UpdateOwnResNum();
    Text(buyItemNum, std::to_string(buyNum));
}

// Blanks the texts so that nothing of an earlier row remains. SetData returns right after this
// with the maximum still at zero, so the step handler then refuses every change.
void ShopBuyItemPopup::SetContentForError() {
    ShopBuyPopupBase::SetContentForError();
    Text(description, "");
    Text(ownItemNum, "");
    Text(buyItemNum, "");
}

void ShopBuyItemPopup::OnClickChangeNum(int amount) {
    AudioManager* audio = AudioManager::instance();
    // Added in 64 bits, so a large amount cannot overflow before the range check.
    const int64_t wanted = int64_t{buyNum} + amount;
    // A step outside the range is refused, not cut to fit: with 3 chosen and a maximum of 5, +1
    // gives 4, but +10 leaves 3 and plays the error sound.
    if (canBuyNum != 0 && wanted >= 0 && wanted <= canBuyNum) {
        if (audio) {
            audio->PlaySE(SoundDefine::eSE::ClickOK);
        }
        buyNum = static_cast<int32_t>(wanted);
        if (IsRealMoney()) {
            // The count may be stepped down to zero, and then the purchase cannot be confirmed.
            SetConfirmable(buyNum >= 1);
            Text(buyItemNum, std::to_string(buyNum));
        } else {
            UpdateOwnResNum();
        }
        return;
    }
    if (audio) {
        audio->PlaySE(SoundDefine::eSE::ClickError);
    }
}

void ShopBuyItemPopup::OnClickMaxButton() {
    buyNum = canBuyNum;
    // With a maximum of zero the labels stay as SetData left them.
    if (buyNum > 0) {
        UpdateOwnResNum();
    }
}

} // namespace zorvan

/*
 * Fills one plate of the shop list from a goods slot and checks a tap on it before the buy popup.
 * SetData draws the badges, then icon, name and rarity by the kind of goods, and ends in SetPrice,
 * which picks the price or the sold-out face. Plates are filled again with other goods, so SetData
 * has to reset what the former goods left behind, including icons still loading. OnClick reads the
 * same data and repeats the sold-out, pass and ownership tests, because the plate's look alone
 * does not stop a tap.
 */
#include "game/shop/ShopItemPlate.h"

#include "core/Format.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "data/model/ShipWorkData.h"
#include "data/state/PersistentDataManager.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ShopGoods.h"
#include "data/state/title/AccountPersistentData.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/AudioManager.h"
#include "framework/GameDefine.h"
#include "framework/TextLookup.h"
#include "framework/loader/AssetLoader.h"
#include "game/shop/ShopDetailScreen.h"
#include "game/shop/ShopListView.h"
#include "game/shop/ShopLooks.h"
#include "ui/Dialogs.h"
#include "ui/items/ItemSprites.h"

#include <algorithm>

namespace zorvan {

namespace {

// Show, ShowOf and Text skip an empty reference, so a plate that lacks one of the widgets still
// fills the others.
void Show(const Ref<Object>& object, bool shown) {
    if (Object* target = object.Get()) {
        target->SetActive(shown);
    }
}

// Switches the object that carries the component, so whatever hangs below it goes too, unlike
// SetEnabled, which concerns the component alone.
void ShowOf(Component* component, bool shown) {
    if (component) {
        component->GetObject().SetActive(shown);
    }
}

void Text(const Ref<Label>& label, const std::string& text) {
    if (Label* shown = label.Get()) {
        shown->SetText(text);
    }
}

void PlaySE(SoundDefine::eSE se) {
    if (AudioManager* audio = AudioManager::instance()) {
        audio->PlaySE(se);
    }
}

// Counts as 0 days while the shop data is not there, which shows no badge and blocks no purchase.
int32_t PassDays() {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->shopWorkData ? work->shopWorkData->passportExpiredTime : 0;
}

// The pass is sold as a present box with one particular package id, so both the type and the id
// must match: the same number under another goods type is a different thing.
bool IsPass(const ShopTable& row) {
    return row.GoodsType == GameDefine::eShopGoodsType::PresentBox && row.GoodsId == GameDefine::PASSPORT_PACKAGE_ID;
}

// Answers false while the ship data is missing, so the plate then shows no owned mark.
bool OwnsShip(int32_t shipId) {
    WorkDataManager* work = WorkDataManager::instance();
    return work && work->shipWorkData && work->shipWorkData->HasShip(shipId);
}

} // namespace

// Registers the widget references, the sprite lists and OnClick by name. The goods, the wanted
// image id, the played flag and the loads are left out, as they are filled at run time.
void ShopItemPlate::Reflect(TypeBuilder<ShopItemPlate>& type) {
    type.Field("iconRarityFrame", &ShopItemPlate::iconRarityFrame)
        .Field("iconEquip", &ShopItemPlate::iconEquip)
        .Field("iconChara", &ShopItemPlate::iconChara)
        .Field("typeIcon", &ShopItemPlate::typeIcon)
        .Field("typeSprites", &ShopItemPlate::typeSprites)
        .Field("frameSprites", &ShopItemPlate::frameSprites)
        .Field("stars", &ShopItemPlate::stars)
        .Field("passportExpiredTimeFrame", &ShopItemPlate::passportExpiredTimeFrame)
        .Field("passportExpiredTimeLabel", &ShopItemPlate::passportExpiredTimeLabel)
        .Field("stockFrame", &ShopItemPlate::stockFrame)
        .Field("stockLabel", &ShopItemPlate::stockLabel)
        .Field("tagFrame", &ShopItemPlate::tagFrame)
        .Field("tagLabel", &ShopItemPlate::tagLabel)
        .Field("discountFrame", &ShopItemPlate::discountFrame)
        .Field("discountLabel", &ShopItemPlate::discountLabel)
        .Field("itemStackNum", &ShopItemPlate::itemStackNum)
        .Field("itemName", &ShopItemPlate::itemName)
        .Field("resFrame0", &ShopItemPlate::resFrame0)
        .Field("resIcon", &ShopItemPlate::resIcon)
        .Field("resNum", &ShopItemPlate::resNum)
        .Field("moneyMark", &ShopItemPlate::moneyMark)
        .Field("resFrame1", &ShopItemPlate::resFrame1)
        .Field("mainFrame", &ShopItemPlate::mainFrame)
        .Method("OnClick", &ShopItemPlate::OnClick);
}

// Rarity counts from 1 and the sprite list from 0: with five frames, rarity 3 takes index 2, while
// 0 or 7 falls back to index 0. A plate without its own frames uses the common item frames, with
// the rarity raised to at least 1.
void ShopItemPlate::ShowRarity(int rarity) {
    if (Image* frame = iconRarityFrame.Get(); frame && !frameSprites.empty()) {
        const size_t index = rarity >= 1 && static_cast<size_t>(rarity) <= frameSprites.size() ? rarity - 1 : 0;
        frame->sprite = frameSprites[index];
    } else if (frame) {
        ItemSprites::SetRaritySprite(*frame, std::max(rarity, 1), ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    // Rarity 3 lights stars 0 to 2 and hides the rest, so stars left from the former goods go out
    // as well.
    for (size_t i = 0; i < stars.size(); ++i) {
        Show(stars[i], static_cast<int>(i) < rarity);
    }
}

// Swaps between the two icon layouts: frame and item icon for equipment, items and present boxes,
// portrait and type icon for ships and costumes. It runs before the icon and rarity are set, since
// those write into the layout chosen here.
void ShopItemPlate::Face(bool equipment) {
    ShowOf(iconRarityFrame.Get(), equipment);
    ShowOf(iconEquip.Get(), equipment);
    ShowOf(iconChara.Get(), !equipment);
    ShowOf(typeIcon.Get(), !equipment);
    if (!equipment) {
        // Ships and costumes show no rarity: the stars of the goods the plate showed before go.
        for (const Ref<Object>& star : stars) {
            Show(star, false);
        }
    }
}

// Can be called again on the same plate. With no goods or no row it returns early and leaves the
// widgets as they were, and OnClick then ignores taps.
void ShopItemPlate::SetData(std::shared_ptr<ShopWorkData::ShopItemData> goods, ShopListView* list) {
    if (!listView && list) {
        listView = Ref<ShopListView>(list);
    }
    data = std::move(goods);
    if (!data || !data->masterData) {
        return;
    }
    const ShopTable& row = *data->masterData;
    auto& master = MasterDataManager::instance();

    const int32_t pass = PassDays();
    // With 3 days left the text shows but the frame's own image is off; from 6 days the image is
    // on as well, which is the same limit at which OnClick refuses another pass.
    const bool passBadge = IsPass(row) && pass > 0;
    ShowOf(passportExpiredTimeFrame.Get(), passBadge);
    if (passBadge) {
        if (Image* badge = passportExpiredTimeFrame.Get()) {
            badge->SetEnabled(pass > 5);
        }
        Text(passportExpiredTimeLabel, Format(TextLookup::Get("common0049"), pass));
    }
    // A Stock of 0 means the slot has no limit to show. Otherwise the label gives what is left:
    // stock 5 with 2 bought reads "3/5".
    Show(stockFrame, row.Stock != 0);
    if (row.Stock != 0) {
        Text(stockLabel, Format("{0}/{1}", row.Stock - data->boughtNum, row.Stock));
    }
    Show(tagFrame, !row.Tag.empty());
    Text(tagLabel, row.Tag);
    Text(itemStackNum, Format("x{0}", row.Num));
    Show(discountFrame, row.Discount != 0);
    if (row.Discount != 0) {
        Text(discountLabel, Format(TextLookup::Get("shop0018"), row.Discount));
    }
    // Disowns an item icon still on its way: if the plate waited for item 12 and now gets a ship,
    // 0 no longer equals 12 and the late sprite is dropped. The Item case sets it again.
    imageId = 0;
    using Kind = GameDefine::eShopGoodsType;
    switch (row.GoodsType) {
    case Kind::Equip: {
        Face(true);
        auto equipment = master.masterEquipmentData.Get(row.GoodsId);
        if (!equipment) {
            Text(itemName, "");
            ShowRarity(0);
            // Without its row the slot shows no price.
            Show(resFrame0, false);
            Show(resFrame1, false);
            return;
        }
        ShopLooks::LoadInto(iconLoad, iconEquip.Get(), Format(GameDefine::EQUIP_ICON_PATH, equipment->ImageId));
        Text(itemName, equipment->Name);
        ShowRarity(equipment->Rarity);
        break;
    }
    case Kind::Item: {
        Face(true);
        auto item = master.masterItemData.Get(row.GoodsId);
        imageId = row.GoodsId;
        // The old picture goes at once, so the former goods' icon does not stand beside the new
        // name while the load runs.
        ShopLooks::Clear(iconEquip.Get());
        Ref<ShopItemPlate> self(this);
        const int32_t wanted = row.GoodsId;
        // The callback holds a Ref and the wanted id, not the plate itself, because the plate may
        // be gone or refilled before the sprite arrives. Setting the colour to opaque white
        // removes a tint or transparency left on the image. A failed load is swallowed and leaves
        // the icon cleared.
        iconLoad.Set(J::AssetLoader::Load<SpriteAsset>(Format(GameDefine::ITEM_ICON_PATH, wanted))
                         .Subscribe(
                             [self, wanted](const std::shared_ptr<SpriteAsset>& sprite) {
                                 ShopItemPlate* plate = self.Get();
                                 Image* icon = plate ? plate->iconEquip.Get() : nullptr;
                                 if (icon && plate->imageId == wanted) {
                                     icon->sprite = sprite;
                                     icon->color = Color{1, 1, 1, 1};
                                 }
                             },
                             [](std::exception_ptr) {}));
        ShowRarity(item ? item->Rarity : 0);
        Text(itemName, item ? item->Name : "");
        break;
    }
    case Kind::PresentBox: {
        Face(true);
        if (auto package = master.FirstPackageRow(row.GoodsId)) {
            Text(itemName, package->Title);
            ShopLooks::LoadInto(iconLoad, iconEquip.Get(), Format(GameDefine::PRESENT_BOX_ICON_PATH, package->Icon));
            ShowRarity(package->Rarity);
        } else {
            Text(itemName, "");
            ShopLooks::Clear(iconEquip.Get());
            ShowRarity(0);
        }
        break;
    }
    case Kind::Skin: {
        Face(false);
        // The costume sprite is the second entry, so the list needs at least two; with fewer, the
        // type icon keeps the sprite it had.
        if (Image* type = typeIcon.Get(); type && typeSprites.size() > 1) {
            type->sprite = typeSprites[1];
        }
        auto skin = master.masterShipSkinData.Get(row.GoodsId);
        if (skin) {
            ShopLooks::LoadInto(iconLoad, iconChara.Get(), Format(GameDefine::SHIP_ICON_L_PATH, skin->Id));
        } else {
            ShopLooks::Clear(iconChara.Get());
        }
        Text(itemName, skin ? skin->SkinName : "");
        break;
    }
    case Kind::Character: {
        Face(false);
        if (Image* type = typeIcon.Get(); type && !typeSprites.empty()) {
            type->sprite = typeSprites[0];
        }
        ShopLooks::LoadInto(iconLoad, iconChara.Get(), Format(GameDefine::SHIP_ICON_L_PATH, row.GoodsId));
        auto ship = master.masterShipData.Get(row.GoodsId);
        Text(itemName, ship ? ship->ShipName : "");
        // The owned mark borrows the pass's frame and label. It has to come after the pass block
        // above, which has just hidden that frame because a ship is not a pass.
        if (ship && OwnsShip(row.GoodsId)) {
            ShowOf(passportExpiredTimeFrame.Get(), true);
            if (Image* badge = passportExpiredTimeFrame.Get()) {
                badge->SetEnabled(true);
            }
            Text(passportExpiredTimeLabel, TextLookup::Get("common0024"));
        }
        break;
    }
    }
    SetPrice();
}

// Expects data with a row, which SetData has checked. resFrame0 holds the price and resFrame1 the
// sold-out face, and one of them is shown at a time.
void ShopItemPlate::SetPrice() {
    const ShopTable& row = *data->masterData;
    const bool soldOut = ShopGoods::IsSoldOut(*data);
    Show(resFrame0, !soldOut);
    Show(resFrame1, soldOut);
    if (soldOut) {
        return;
    }
    // CoinId 0 stands for real money and shows the money mark; another value is the id of the item
    // paid with, whose icon is loaded beside the price.
    const bool realMoney = row.CoinId == 0;
    Show(moneyMark, realMoney);
    if (realMoney) {
        ShopLooks::Clear(resIcon.Get());
    } else {
        ShopLooks::LoadInto(resLoad, resIcon.Get(), Format(GameDefine::ITEM_ICON_PATH, row.CoinId));
    }
    Text(resNum, std::to_string(ShopGoods::UnitPrice(row)));
}

// The checks run in order and the first that applies ends the tap, so a sold-out slot gives the
// error sound even while a purchase is unfinished.
void ShopItemPlate::OnClick() {
    if (!data || !data->masterData) {
        return;
    }
    const ShopTable& row = *data->masterData;
    if (ShopGoods::IsSoldOut(*data)) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Tested before the kind of payment is looked at, so a saved real-money purchase also blocks
    // goods paid with items. The block lifts when ShopIAPController clears the saved receipt.
    if (persistent && persistent->accountPersistentData && persistent->accountPersistentData->restoredIAPInfo) {
        Dialogs::Error(TextLookup::Get("error0001"), TextLookup::Get("error0047"));
        return;
    }
    // Buying is open up to 5 days left and refused from 6.
    if (IsPass(row) && PassDays() >= 6) {
        PlaySE(SoundDefine::eSE::ClickError);
        return;
    }
    if (row.GoodsType == GameDefine::eShopGoodsType::Character && OwnsShip(row.GoodsId)) {
        PlaySE(SoundDefine::eSE::ClickError);
        Dialogs::Message(TextLookup::Get("shop0015"));
        return;
    }
    PlaySE(SoundDefine::eSE::ClickOK);
    if (ShopDetailScreen* screen = ShopDetailScreen::Current()) {
        screen->OnClickBuyItem(data);
    }
}

// Plate 0 starts 100 units to the right and plate 3 starts 400; they all take 0.35 seconds, so the
// later ones move faster and arrive together. The flag is set even without a frame, so the list
// does not ask again.
void ShopItemPlate::PlayAnimation(int index) {
    played = true;
    RectTransform* frame = mainFrame.Get();
    if (!frame) {
        return;
    }
    frame->SetAnchoredPosition({index * 100.0f + 100.0f, 0});
    Tweens::MoveAnchored(*frame, {0, 0}, 0.35f).SetEase(Ease::OutCubic).SetOwner(*this);
}

} // namespace zorvan

/*
 * Fills the buy popups of packages and of ships or costumes, both fixed at one unit. Each SetData
 * puts buyNum at 1 and lets the base class work out the price from it, which can turn it to 0. The
 * package popup calls the base first and then draws its own parts; the ship and costume popup
 * calls it last. The figure loads asynchronously: LoadModel drops the previous load and figure
 * before it starts a new one, and PlaceFigure builds the new figure once the skeleton arrives.
 */
#include "game/shop/ShopBuyPresentBoxPopup.h"

#include "core/Format.h"
#include "core/Log.h"
#include "core/Rx.h"
#include "data/master/MasterDataManager.h"
#include "engine/animation/draw/SkeletonGraphic.h"
#include "engine/animation/skeleton/SkeletonData.h"
#include "engine/animation/skeleton/SkeletonPlayer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/text/Label.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"
#include "game/shop/ShopLooks.h"
#include "ui/items/ItemSprites.h"

namespace zorvan {

namespace {

// Looks the name up in the master table that belongs to the line's kind. A missing row or a kind
// not listed gives an empty string, so ContentText shows such a line as just "*5" for an amount of
// 5.
std::string LineName(const ItemPackage& line) {
    auto& master = MasterDataManager::instance();
    using Kind = GameDefine::eShopGoodsType;
    switch (line.ItemType) {
    case Kind::Equip:
        if (auto row = master.masterEquipmentData.Get(line.ItemId)) {
            return row->Name;
        }
        break;
    case Kind::Item:
        if (auto row = master.masterItemData.Get(line.ItemId)) {
            return row->Name;
        }
        break;
    case Kind::PresentBox:
        if (auto row = master.FirstPackageRow(line.ItemId)) {
            return row->Title;
        }
        break;
    case Kind::Skin:
        if (auto row = master.masterShipSkinData.Get(line.ItemId)) {
            return row->SkinName;
        }
        break;
    case Kind::Character:
        if (auto row = master.masterShipData.Get(line.ItemId)) {
            return row->ShipName;
        }
        break;
    }
    return "";
}

/// The height a ship's figure is drawn at, in its own units, from her feet to the top of her hair.
constexpr float FigureHeight = 1024;

/// A figure standing in `holder`, feet on its bottom edge and as tall as it, playing its idle motion.
Object& PlaceFigure(RectTransform& holder, std::shared_ptr<const SkeletonData> skeleton) {
    Object& figure = holder.GetObject().CreateChild("Figure");
    RectTransform& rect = figure.AddComponent<RectTransform>();
    rect.SetAnchorMin({0.5f, 0});
    rect.SetAnchorMax({0.5f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // Scales by the holder's height alone, the same on both axes to keep the proportions: a holder
    // 512 high gives 0.5. The holder needs its final size by now, since the scale is not worked
    // out again.
    const float scale = holder.Size().y / FigureHeight;
    figure.transform.SetLocalScale({scale, scale, 1});
    auto& player = figure.AddComponent<SkeletonPlayer>();
    player.skeleton = std::move(skeleton);
    if (player.HasAnimation("idle")) {
        player.animationName = "idle";
    }
    player.Initialize();
    figure.AddComponent<SkeletonGraphic>().raycastTarget = false;
    return figure;
}

} // namespace

void ShopBuyPresentBoxPopup::Reflect(TypeBuilder<ShopBuyPresentBoxPopup>& type) {
    type.Base<ShopBuyPopupBase>()
        .Field("content", &ShopBuyPresentBoxPopup::content)
        .Field("ownRoot", &ShopBuyPresentBoxPopup::ownRoot)
        .Field("rarityFrameSprites", &ShopBuyPresentBoxPopup::rarityFrameSprites)
        .Field("rarityFrame", &ShopBuyPresentBoxPopup::rarityFrame)
        .Field("rarityStars", &ShopBuyPresentBoxPopup::rarityStars);
}

// The rows are those sharing the PackageId, and the description comes from the first of them. A
// package without rows gives an empty string; that check also guards front().
std::string ShopBuyPresentBoxPopup::ContentText(int32_t packageId) {
    auto rows = MasterDataManager::instance()
                    .masterItemPackageData.Table()
                    .Where("PackageId", "=", int64_t{packageId})
                    .ToList();
    if (rows.empty()) {
        return "";
    }
    const auto& hex = GameDefine::FontColorHex();
    auto orange = hex.find(6);
    std::string text = rows.front()->Desc + "<br>";
    // The colour value becomes a text tag that is not closed again, so it tints the rule and the
    // lines after it. The fixed value is used when the table has no entry 6.
    text += Format("<{0}>", orange != hex.end() ? orange->second : "#FFAF3C");
    text += std::string(32, '-') + "<br>";
    for (const auto& row : rows) {
        text += Format("{0}*{1}<br>", LineName(*row), row->Num);
    }
    return text;
}

void ShopBuyPresentBoxPopup::SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) {
    buyNum = 1;
    ShopBuyPopupBase::SetData(data, confirm);
    if (!shopItemData || !shopItemData->masterData) {
        return;
    }
    const ShopTable& row = *shopItemData->masterData;
    auto first = MasterDataManager::instance().FirstPackageRow(row.GoodsId);
    if (!first) {
        SetContentForError();
        return;
    }
    const int rarity = first->Rarity;
    // Rarity counts from 1 and the sprite list from 0, so rarity 3 takes entry 2. When the list is
    // too short, ItemSprites picks the frame; outside 1 to 5 the frame stays as it was.
    if (rarity >= 1 && rarity <= 5) {
        if (Image* frame = rarityFrame.Get(); frame && static_cast<size_t>(rarity) <= rarityFrameSprites.size()) {
            frame->sprite = rarityFrameSprites[rarity - 1];
        } else if (frame) {
            ItemSprites::SetRaritySprite(*frame, rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
        }
    }
    for (size_t i = 0; i < rarityStars.size(); ++i) {
        if (Object* star = rarityStars[i].Get()) {
            // Rarity 3 lights stars 0 to 2 and switches the others off, which matters when the
            // popup is filled again.
            star->SetActive(static_cast<int>(i) < rarity);
        }
    }
    ShopLooks::LoadInto(iconLoad, itemIcon.Get(), Format(GameDefine::PRESENT_BOX_ICON_PATH, first->Icon));
    if (Label* name = itemName.Get()) {
        name->SetText(first->Title);
    }
    if (Label* lines = content.Get()) {
        lines->SetText(ContentText(row.GoodsId));
    }
    if (Object* own = ownRoot.Get()) {
        own->SetActive(row.CoinId != 0);
    }
}

void ShopBuyCharaSkinPopup::Reflect(TypeBuilder<ShopBuyCharaSkinPopup>& type) {
    type.Base<ShopBuyPopupBase>()
        .Field("typeIcon", &ShopBuyCharaSkinPopup::typeIcon)
        .Field("typeIcons", &ShopBuyCharaSkinPopup::typeIcons)
        .Field("description", &ShopBuyCharaSkinPopup::description)
        .Field("modelHolder", &ShopBuyCharaSkinPopup::modelHolder);
}

void ShopBuyCharaSkinPopup::LoadModel(std::optional<int32_t> id) {
    // Dropping the pending load comes first, so that a slow one for the goods shown before cannot
    // place its figure after this call.
    modelLoad.Set(Disposable());
    if (Object* old = model.Get()) {
        GetWorld().Destroy(*old);
    }
    model = nullptr;
    if (!id || !modelHolder) {
        return;
    }
    const std::string package = Format(GameDefine::SHIP_SKELETON_UI_PATH, *id);
    // The popup may be gone when the load ends, so the callback holds a Ref and asks for it and
    // the holder again.
    Ref<ShopBuyCharaSkinPopup> self(this);
    // The figure's pictures go first, so that its parts find them when it is drawn.
    modelLoad.Set(
        J::AssetLoader::LoadMulti<SpriteAsset>(package)
            .LastOrNone()
            .SelectMany([package](const auto&) { return J::AssetLoader::Load<SkeletonData>(package); })
            .Subscribe(
                [self](const std::shared_ptr<SkeletonData>& skeleton) {
                    ShopBuyCharaSkinPopup* popup = self.Get();
                    RectTransform* holder = popup ? popup->modelHolder.Get() : nullptr;
                    if (!holder || !skeleton) {
                        return;
                    }
                    popup->model = &PlaceFigure(*holder, skeleton);
                },
                [package](std::exception_ptr) { Log::Warning("[Shop] the figure {} could not be loaded", package); }));
}

void ShopBuyCharaSkinPopup::SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) {
    buyNum = 1;
    auto& master = MasterDataManager::instance();
    std::string name;
    std::string text;
    // The kind is read from the argument because shopItemData is set only by the base call at the
    // end. The size test below covers the index used: entry 0 for a ship, entry 1 for anything
    // else.
    const bool ship = data && data->masterData && data->masterData->GoodsType == GameDefine::eShopGoodsType::Character;
    if (Image* type = typeIcon.Get(); type && typeIcons.size() > (ship ? 0u : 1u)) {
        type->sprite = typeIcons[ship ? 0 : 1];
    }
    if (data && data->masterData) {
        const int32_t goodsId = data->masterData->GoodsId;
        if (ship) {
            ShopLooks::LoadInto(iconLoad, itemIcon.Get(), Format(GameDefine::SHIP_ICON_L_PATH, goodsId));
            LoadModel(goodsId);
            if (auto row = master.masterShipData.Get(goodsId)) {
                name = row->ShipName;
                text = row->Desc;
            }
        } else if (auto skin = master.masterShipSkinData.Get(goodsId)) {
            ShopLooks::LoadInto(iconLoad, itemIcon.Get(), Format(GameDefine::SHIP_ICON_L_PATH, skin->Id));
            text = skin->SkinDescription;
            LoadModel(skin->Id);
            name = skin->SkinName;
        } else {
            // An unknown costume still needs the call, as it removes the figure of the goods shown
            // before.
            LoadModel(std::nullopt);
        }
    } else {
        LoadModel(std::nullopt);
    }
    if (Label* label = itemName.Get()) {
        label->SetText(name);
    }
    if (Label* label = description.Get()) {
        label->SetText(text);
    }
    // Comes last so that, when the base refuses the goods, its error name replaces the one set
    // above. buyNum is already 1 here, which the base needs to work out the cost.
    ShopBuyPopupBase::SetData(data, confirm);
}

} // namespace zorvan

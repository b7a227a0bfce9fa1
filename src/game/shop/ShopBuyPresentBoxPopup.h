#pragma once

#include "game/shop/ShopBuyPopupBase.h"

#include <string>
#include <vector>

namespace zorvan {

struct SpriteAsset;

/// The buy popup of a package, always one unit: its picture, rarity and name, and the lines it holds.
class ShopBuyPresentBoxPopup : public ShopBuyPopupBase {
public:
    Ref<Label> content;
    Ref<Object> ownRoot;
    std::vector<std::shared_ptr<const SpriteAsset>> rarityFrameSprites;
    Ref<Image> rarityFrame;
    std::vector<Ref<Object>> rarityStars;

    void SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) override;

    /// The description, an orange rule, then one line per content row: its name, "*" and its amount.
    static std::string ContentText(int32_t packageId);

    static void Reflect(TypeBuilder<ShopBuyPresentBoxPopup>& type);
};

/// The buy popup of a ship or a costume, always one unit.
class ShopBuyCharaSkinPopup : public ShopBuyPopupBase {
public:
    Ref<Image> typeIcon;
    /// 0 a ship, 1 a costume.
    std::vector<std::shared_ptr<const SpriteAsset>> typeIcons;
    Ref<Label> description;

    void SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) override;

    static void Reflect(TypeBuilder<ShopBuyCharaSkinPopup>& type);
};

} // namespace zorvan

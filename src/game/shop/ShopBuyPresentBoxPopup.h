#pragma once

#include "game/shop/ShopBuyPopupBase.h"

#include <optional>
#include <string>
#include <vector>

namespace zorvan {

class RectTransform;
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

/// The buy popup of a ship or a costume, always one unit: its icon, kind, name and description, and the figure of
/// the ship or the costume standing in its holder.
class ShopBuyCharaSkinPopup : public ShopBuyPopupBase {
public:
    Ref<Image> typeIcon;
    /// 0 a ship, 1 a costume.
    std::vector<std::shared_ptr<const SpriteAsset>> typeIcons;
    Ref<Label> description;
    /// Where the figure stands: its feet on the holder's bottom edge, its height the holder's.
    Ref<RectTransform> modelHolder;
    /// The figure placed last; replaced on every fill.
    Ref<Object> model;

    void SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) override;

    static void Reflect(TypeBuilder<ShopBuyCharaSkinPopup>& type);

private:
    /// Drops the figure shown and loads that of ship or costume `id`; a figure that cannot be loaded shows none.
    void LoadModel(std::optional<int32_t> id);

    SerialDisposable modelLoad;
};

} // namespace zorvan

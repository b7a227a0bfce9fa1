#pragma once

#include "game/shop/ShopBuyPopupBase.h"

#include <vector>

namespace zorvan {

struct SpriteAsset;

/// The buy popup of equipment and items, with a count to choose up to what the item's limit, the stock and the
/// owned currency allow.
class ShopBuyItemPopup : public ShopBuyPopupBase {
public:
    /// The equipment's face behind its rarity frame; shown for equipment only.
    Ref<Image> equipFrame;
    Ref<Image> equipRarityFrame;
    Ref<Image> equipIcon;
    std::vector<Ref<Object>> stars;
    Ref<Object> itemFrame;
    Ref<Image> itemRarityFrame;
    std::vector<Ref<Object>> itemRarity;
    std::vector<std::shared_ptr<const SpriteAsset>> frameSprites;
    std::vector<std::shared_ptr<const SpriteAsset>> rarityFrameSprites;
    std::vector<std::shared_ptr<const SpriteAsset>> itemRarityFrameSprites;
    Ref<Label> itemStackNum;
    Ref<Label> description;
    Ref<Label> ownItemNum;
    Ref<Label> buyItemNum;
    Ref<Object> ownRoot;

    void SetData(std::shared_ptr<ShopWorkData::ShopItemData> data, Kerzo::CommonButton* confirm) override;
    void UpdateOwnResNum() override;
    void SetContentForError() override;
    void OnClickChangeNum(int amount);
    void OnClickMaxButton();

    static void Reflect(TypeBuilder<ShopBuyItemPopup>& type);
};

} // namespace zorvan

#pragma once

#include "core/SerialDisposable.h"
#include "data/state/shop/ShopWorkData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <memory>
#include <vector>

namespace zorvan {

class Image;
class Label;
class RectTransform;
class ShopListView;
struct SpriteAsset;

/// One goods slot on the shop's list: icon and name by the kind of goods, amount per unit, stock left, tag,
/// discount, the monthly pass's days left or the owned mark of a ship, and the price or the sold-out face. A tap
/// runs the shop's checks before it asks the screen for the buy popup.
class ShopItemPlate : public Component {
public:
    Ref<Image> iconRarityFrame;
    Ref<Image> iconEquip;
    Ref<Image> iconChara;
    Ref<Image> typeIcon;
    /// 0 a ship, 1 a costume.
    std::vector<std::shared_ptr<const SpriteAsset>> typeSprites;
    /// By rarity, from 1.
    std::vector<std::shared_ptr<const SpriteAsset>> frameSprites;
    std::vector<Ref<Object>> stars;
    Ref<Image> passportExpiredTimeFrame;
    Ref<Label> passportExpiredTimeLabel;
    Ref<Object> stockFrame;
    Ref<Label> stockLabel;
    Ref<Object> tagFrame;
    Ref<Label> tagLabel;
    Ref<Object> discountFrame;
    Ref<Label> discountLabel;
    Ref<Label> itemStackNum;
    Ref<Label> itemName;
    Ref<Object> resFrame0;
    Ref<Image> resIcon;
    Ref<Label> resNum;
    Ref<Object> moneyMark;
    Ref<Object> resFrame1;
    Ref<RectTransform> mainFrame;

    std::shared_ptr<ShopWorkData::ShopItemData> data;
    /// The goods whose item icon the plate waits for; a plate filled again meanwhile ignores a late icon.
    int32_t imageId = 0;
    bool played = false;

    void SetData(std::shared_ptr<ShopWorkData::ShopItemData> goods, ShopListView* list);
    void OnClick();
    /// Slides the plate in from the right, the later ones from further.
    void PlayAnimation(int index);

    static void Reflect(TypeBuilder<ShopItemPlate>& type);

private:
    void ShowRarity(int rarity);
    void Face(bool equipment);
    void SetPrice();

    Ref<ShopListView> listView;
    SerialDisposable iconLoad;
    SerialDisposable resLoad;
};

} // namespace zorvan

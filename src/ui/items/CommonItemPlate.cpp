/*
 * Fills a plate from its entry and opens the detail popup on a tap. SetUI asks GetItemPlateLook
 * how the entry should look, switches the bottom panel, starts the icon load and then sets the
 * rarity and amount. The icon arrives later through the load's callback, which raises iconLoaded;
 * AwardItemPlate waits for that flag.
 */
#include "ui/items/CommonItemPlate.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteAsset.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "framework/loader/AssetLoader.h"
#include "ui/BaseUI.h"
#include "ui/items/ItemSprites.h"
#include "ui/widgets/RarityController.h"

namespace zorvan {

void CommonItemPlate::Reflect(TypeBuilder<CommonItemPlate>& type) {
    type.Field("_rarityFrame", &CommonItemPlate::_rarityFrame)
        .Field("_rarityBackground", &CommonItemPlate::_rarityBackground)
        .Field("_icon", &CommonItemPlate::_icon)
        .Field("_rarityController", &CommonItemPlate::_rarityController)
        .Field("_numText", &CommonItemPlate::_numText);
}

bool CommonItemPlate::HasEntry() const {
    // Either value is enough: a type with id 0 still counts as an entry, and only both at 0 mean
    // an empty plate.
    return static_cast<int>(data.type) != 0 || data.id != 0;
}

void CommonItemPlate::SetBottomPanel(bool isShipOrEquipment) {
    if (RarityController* stars = _rarityController.Get()) {
        stars->GetObject().SetActive(isShipOrEquipment);
    }
    if (Label* amount = _numText.Get()) {
        amount->GetObject().SetActive(!isShipOrEquipment);
    }
}

void CommonItemPlate::SetUI() {
    if (!HasEntry()) {
        return;
    }
    iconLoaded = false;
    Image* icon = _icon.Get();
    if (icon) {
        if (auto* rect = icon->GetComponent<RectTransform>()) {
            rect->SetSizeDelta({90, 90});
        }
    }
    ItemPlateLook look = GetItemPlateLook(data);
    // showsRarity is optional; without a value the stars and the amount keep their current
    // visibility.
    if (look.showsRarity) {
        SetBottomPanel(*look.showsRarity);
    }
    if (look.iconPath && icon) {
        // The icon stays transparent until its sprite arrives, so a reused plate does not show the
        // previous picture under the new entry. If the load fails, the empty error handler leaves
        // it transparent and iconLoaded false.
        icon->color = Color{1, 1, 1, 0};
        Ref<CommonItemPlate> self(this);
        disposable.Set(J::AssetLoader::Load<SpriteAsset>(*look.iconPath)
                           .Subscribe(
                               [self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   // The plate or its image may be destroyed while the load runs,
                                   // so both are looked up again here.
                                   CommonItemPlate* plate = self.Get();
                                   Image* image = plate ? plate->_icon.Get() : nullptr;
                                   if (!image) {
                                       return;
                                   }
                                   image->sprite = sprite;
                                   image->color = Color{1, 1, 1, 1};
                                   plate->iconLoaded = true;
                               },
                               [](std::exception_ptr) {}));
    } else {
        // Nothing to show: a load still pending for the entry before must not land here.
        disposable.Set(Disposable());
    }
    // Has to follow SetBottomPanel, which decides whether the stars are active; hidden stars are
    // not given a rarity.
    if (RarityController* stars = _rarityController.Get(); stars && stars->GetObject().ActiveSelf()) {
        stars->SetRarity(look.rarity);
    }
    if (Label* amount = _numText.Get()) {
        amount->text = std::to_string(data.num);
    }
    if (Image* frame = _rarityFrame.Get()) {
        ItemSprites::SetRaritySprite(*frame, look.rarity, ZorvanUtility::eRaritySpriteType::ItemFrame);
    }
    if (Image* background = _rarityBackground.Get()) {
        ItemSprites::SetRaritySprite(*background, look.rarity, ZorvanUtility::eRaritySpriteType::Background);
    }
}

void CommonItemPlate::OnPointerClick(PointerEvent&) {
    // Empty plates ignore taps, and so do filled ones while the UI is not interactable.
    if (!HasEntry() || !BaseUI::IsInteractable()) {
        return;
    }
    if (BaseUI* layer = BaseUI::instance()) {
        layer->ShowItemDetailPopup(data);
    }
}

} // namespace zorvan

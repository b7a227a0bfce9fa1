/*
 * Picks a rarity sprite from the base layer according to the kind asked for and puts it on an
 * image, with the alpha telling whether there was one.
 */
#include "ui/items/ItemSprites.h"

#include "engine/canvas/Image.h"
#include "ui/BaseUI.h"

namespace zorvan::ItemSprites {

void SetRaritySprite(Image& image, int rarity, ZorvanUtility::eRaritySpriteType kind) {
    // Stays null when there is no base layer or the table has no sprite; both cases end in the
    // same transparent image.
    std::shared_ptr<const SpriteAsset> sprite;
    if (BaseUI* layer = BaseUI::instance()) {
        switch (kind) {
        case ZorvanUtility::eRaritySpriteType::ItemFrame:
            sprite = layer->GetRarityFrame(rarity);
            break;
        case ZorvanUtility::eRaritySpriteType::Background:
            sprite = layer->GetRarityBackground(rarity);
            break;
        case ZorvanUtility::eRaritySpriteType::ShipFrame:
            sprite = layer->GetShipRarityFrame(rarity);
            break;
        }
    }
    // Assigned even when null, so a reused plate does not keep the sprite of its former rarity.
    image.sprite = sprite;
    image.color = sprite ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
}

} // namespace zorvan::ItemSprites

/*
 * Puts ship icons and pictures on images and lays the pictures out. The icon setters and
 * SetShipImage share Show, which ties an image's alpha to whether it has a sprite. SetShipImagePos
 * measures the image as it is, so it belongs after SetShipImage, which may change the size.
 */
#include "ui/items/ShipSprites.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/BaseUI.h"

namespace zorvan::ZorvanUtility {

namespace {

void Show(Image& image, std::shared_ptr<const SpriteAsset> sprite) {
    // The colour is chosen before the move below, which empties the pointer and would make the
    // test fail.
    image.color = sprite ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0};
    image.sprite = std::move(sprite);
}

} // namespace

void SetShipTypeIcon(Image* image, ShipType type) {
    if (image) {
        BaseUI* layer = BaseUI::instance();
        Show(*image, layer ? layer->GetShipTypeIcon(type) : nullptr);
    }
}

void SetShipTypeIconUI(Image* image, ShipType type) {
    if (image) {
        BaseUI* layer = BaseUI::instance();
        Show(*image, layer ? layer->GetShipTypeIconUI(type) : nullptr);
    }
}

void SetShipImage(Image* image, std::shared_ptr<const SpriteAsset> sprite) {
    if (!image) {
        return;
    }
    // Does not go through Show, which would replace the old sprite with null.
    if (!sprite) {
        image->color = Color{1, 1, 1, 0};
        return;
    }
    Show(*image, std::move(sprite));
    // Needs the new sprite in place, since the native size is taken from it.
    image->SetNativeSize();
}

void SetShipImagePos(int shipId, Image* image, eShipImagePosType type) {
    if (!image) {
        return;
    }
    RectTransform& rect = image->Rect();
    std::optional<ShipImagePos> layout = GetShipImagePos(shipId, type, rect.pivot.y, rect.Size().y);
    if (!layout) {
        return;
    }
    // A layout may come without a position; then the image stays where it is and only its scale
    // changes.
    if (layout->position) {
        rect.SetAnchoredPosition(*layout->position);
    }
    image->GetObject().transform.SetLocalScale({layout->scale, layout->scale, 1});
}

} // namespace zorvan::ZorvanUtility

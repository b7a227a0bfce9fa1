/*
 * Gives the shop's screens and popups shared helpers for tinting graphics, loading sprites and
 * reading owned amounts. Each helper accepts a missing image, manager or colour and falls back to
 * doing nothing, null, zero or opaque white. LoadInto and Clear work as a pair: Clear hides the
 * image until the sprite arrives.
 */
#include "game/shop/ShopLooks.h"

#include "core/Rx.h"
#include "data/state/WorkDataManager.h"
#include "data/state/shop/ItemWorkData.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "framework/GameDefine.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan::ShopLooks {

Color FontColor(int index) {
    const auto& colors = GameDefine::FontColors();
    auto found = colors.find(index);
    if (found == colors.end()) {
        return Color{1, 1, 1, 1};
    }
    return Color{found->second.r, found->second.g, found->second.b, found->second.a};
}

void Paint(Graphic* graphic, int fontColor) {
    if (graphic) {
        graphic->color = FontColor(fontColor);
    }
}

void LoadInto(SerialDisposable& load, Image* image, const std::string& path) {
    if (!image) {
        return;
    }
    Clear(image);
    Ref<Image> target(image);
    // Setting the serial disposable drops the load it held before, so a slow sprite for an earlier
    // path cannot land on an image that has since been given another one. The empty error handler
    // leaves the image hidden.
    load.Set(J::AssetLoader::Load<SpriteAsset>(path).Subscribe(
        [target](const std::shared_ptr<SpriteAsset>& sprite) {
            if (Image* shown = target.Get()) {
                shown->sprite = sprite;
                shown->color = Color{1, 1, 1, 1};
            }
        },
        [](std::exception_ptr) {}));
}

void Clear(Image* image) {
    if (image) {
        image->color = Color{1, 1, 1, 0};
    }
}

ItemWorkData* Items() {
    WorkDataManager* work = WorkDataManager::instance();
    return work ? work->itemWorkData.get() : nullptr;
}

int32_t OwnedCurrency(int32_t coinId) {
    ItemWorkData* items = Items();
    if (!items) {
        return 0;
    }
    return items->GetItemAmount(coinId);
}

} // namespace zorvan::ShopLooks

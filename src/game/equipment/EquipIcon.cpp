/*
 * Loads a piece's picture and shows it in an image once it has arrived.
 */
#include "game/equipment/EquipIcon.h"

#include "engine/canvas/Image.h"
#include "engine/render/SpriteAsset.h"
#include "framework/loader/AssetLoader.h"

#include <fmt/format.h>

namespace zorvan::EquipIcon {

Disposable Load(Image& icon, int32_t imageId) {
    // Zero alpha hides the picture of an earlier piece while the new one loads.
    icon.color = {1, 1, 1, 0};
    // The image may be gone when the picture arrives, so the callback looks it up again.
    Ref<Image> target(&icon);
    return J::AssetLoader::Load<SpriteAsset>(fmt::format("EquipIcon/{}", imageId))
        .Subscribe(
            [target](const std::shared_ptr<SpriteAsset>& sprite) {
                Image* shown = target.Get();
                if (shown && sprite) {
                    shown->sprite = sprite;
                    shown->color = {1, 1, 1, 1};
                }
            },
            [](std::exception_ptr) {});
}

} // namespace zorvan::EquipIcon

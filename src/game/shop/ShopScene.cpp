/*
 * Loads the shop's background picture as part of the scene's load tasks. The image is made
 * transparent first and turns opaque in the same step that gives it its sprite, so it is not seen
 * without its picture.
 */
#include "game/shop/ShopScene.h"

#include "core/Rx.h"
#include "engine/render/SpriteAsset.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

void ShopScene::Reflect(TypeBuilder<ShopScene>& type) {
    type.Base<SceneBase>().Field("background", &ShopScene::background);
}

void ShopScene::AddLoadTask() {
    if (Image* image = background.Get()) {
        image->color = {1, 1, 1, 0};
    }
    Ref<ShopScene> self(this);
    // A picture that does not load leaves the background clear; the shop works without it.
    loadList.AddObservable(J::AssetLoader::Load<SpriteAsset>("backgrounds/Shop/BG")
                               .Select([self](const std::shared_ptr<SpriteAsset>& sprite) {
                                   // The scene, its image and the sprite are all checked on
                                   // arrival, as the load may outlast the scene. The signal goes
                                   // out either way, so the task still completes.
                                   if (Image* image = self ? self->background.Get() : nullptr; image && sprite) {
                                       image->sprite = sprite;
                                       image->color = {1, 1, 1, 1};
                                   }
                                   return Signal{};
                               })
                               .CatchToEmpty()
                               .LastOrNone());
}

} // namespace zorvan

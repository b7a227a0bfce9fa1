/*
 * Loads a picture from a path and puts it into the sprite renderer on the same object. The load
 * runs on its own and is tied to the component's lifetime.
 */
#include "game/map/globe/GlobeBackdrop.h"

#include "core/Log.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/components/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/loader/AssetLoader.h"

namespace zorvan {

void GlobeBackdrop::Reflect(TypeBuilder<GlobeBackdrop>& type) {
    type.Field("picturePath", &GlobeBackdrop::picturePath);
}

void GlobeBackdrop::Start() {
    SpriteRenderer* renderer = GetObject().GetComponent<SpriteRenderer>();
    // A sprite that is already set wins over the path, and an empty path loads nothing.
    if (!renderer || renderer->sprite || picturePath.empty()) {
        return;
    }
    Ref<SpriteRenderer> target(renderer);
    std::string path = picturePath;
    J::AssetLoader::Load<SpriteAsset>(path)
        .Subscribe(
            [target](const std::shared_ptr<SpriteAsset>& loaded) {
                // The renderer may have gone while the picture loaded, so it is looked up again.
                if (SpriteRenderer* shown = target.Get()) {
                    shown->sprite = loaded;
                }
            },
            // The room stays dark without its picture; the globe is drawn all the same.
            [path](std::exception_ptr) { Log::Warning("[GlobeBackdrop] The picture {} could not be loaded", path); })
        .AddTo(Lifetime());
}

} // namespace zorvan

/*
 * Finds pictures by name as PNG files under one folder and loads a texture for each name on first
 * request.
 */
#include "FolderSprites.h"

#include "engine/render/Bitmap.h"

namespace zorvan {

std::shared_ptr<const SpriteAsset> FolderSprites::FindSprite(const std::string& name) {
    if (auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    std::filesystem::path file = folder / (name + ".png");
    std::shared_ptr<const SpriteAsset> sprite;
    if (std::filesystem::exists(file)) {
        if (auto texture = renderer.LoadTexture(file.string())) {
            auto made = std::make_shared<SpriteAsset>();
            made->name = name;
            made->sprite.texture = texture;
            made->pixelSize = {float(texture->width), float(texture->height)};
            sprite = made;
        }
    }
    // Misses are stored too, as null, so a file added later is not noticed while this object
    // lives.
    loaded[name] = sprite;
    return sprite;
}

} // namespace zorvan

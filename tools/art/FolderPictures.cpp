/*
 * Finds sprites by path, reading a folder's atlas the first time one of its names is asked for.
 * The text before the last slash is the folder; a name without a slash gives null.
 */
#include "FolderPictures.h"

#include "core/Log.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/SpriteAtlas.h"

#include <fstream>
#include <sstream>

namespace zorvan {

std::shared_ptr<const SpriteAsset> FolderPictures::FindSprite(const std::string& name) {
    auto slash = name.rfind('/');
    if (slash == std::string::npos) {
        return nullptr;
    }
    LoadFolder(name.substr(0, slash));
    // The same normalisation is used when storing, so both places must change together.
    auto found = sprites.find(AssetNames::Norm(name));
    return found == sprites.end() ? nullptr : found->second;
}

void FolderPictures::LoadFolder(const std::string& folder) {
    if (loaded[folder]) {
        return;
    }
    // Set before reading, so a folder that fails is not read again and its errors are logged once.
    loaded[folder] = true;
    auto dir = root / folder;
    std::ifstream in(dir / "parts.atlas");
    std::stringstream text;
    text << in.rdbuf();
    std::vector<Diagnostic> problems;
    auto atlas = SpriteAtlasFile::Read(text.str(), (dir / "parts.atlas").string(), problems);
    for (const auto& problem : problems) {
        Log::Error("{}", problem.Text());
    }
    if (!atlas) {
        return;
    }
    for (const auto& page : atlas->pages) {
        // Sprites of one page share its texture and differ in their rectangles.
        auto texture = renderer.LoadTexture((dir / page.file).string(), page.options);
        for (const auto& region : page.sprites) {
            auto sprite = std::make_shared<SpriteAsset>();
            sprite->name = region.name;
            sprite->sprite.texture = texture;
            sprite->sprite.rect = region.rect;
            sprite->pixelSize = {region.rect.z, region.rect.w};
            sprites[AssetNames::Norm(folder + "/" + region.name)] = sprite;
        }
    }
}

} // namespace zorvan

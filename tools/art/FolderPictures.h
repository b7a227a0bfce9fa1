#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// The pictures of drawn bundles straight from the art output folder: "Ship/1/OssaUnits_1/body" is the sprite
/// "body" of the atlas "parts.atlas" in that folder.
class FolderPictures final : public SpriteSource {
public:
    FolderPictures(Renderer& renderer, std::filesystem::path root) : renderer(renderer), root(std::move(root)) {}

    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override;

private:
    void LoadFolder(const std::string& folder);

    Renderer& renderer;
    std::filesystem::path root;
    std::map<std::string, bool> loaded;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites;
};

} // namespace zorvan

#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// Pictures by name from a folder of the art tool's output: "Battle/Effect/glow" is "{folder}/Battle/Effect/glow.png".
class FolderSprites : public SpriteSource {
public:
    FolderSprites(Renderer& renderer, std::filesystem::path folder) : renderer(renderer), folder(std::move(folder)) {}

    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override;

private:
    Renderer& renderer;
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> loaded;
};

} // namespace zorvan

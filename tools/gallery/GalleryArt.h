#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/SpriteAsset.h"

#include <map>
#include <memory>
#include <string>

namespace zorvan {

/// The gallery's pictures, drawn when it starts: glass panels and plates with one cut corner and a bright edge,
/// check marks, tracks and knobs, rings and glows, item frames, and the backdrop from its SVG. Templates find
/// them by name.
class GalleryArt : public SpriteSource {
public:
    /// `backdropSvg` may be empty or missing; a plain sea gradient stands in then.
    GalleryArt(Renderer& renderer, const std::string& backdropSvg, glm::ivec2 backdropSize);

    std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) override;

private:
    void Add(const std::string& name, const struct Bitmap& image, glm::vec4 border = glm::vec4(0),
             float pixelsPerUnit = 1);

    Renderer& renderer;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> sprites;
};

} // namespace zorvan

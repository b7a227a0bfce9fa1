#pragma once

#include "engine/render/SpriteAsset.h"
#include "engine/render/Texture.h"
#include "engine/scene/BuildContext.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// How the pictures of a package are cut into sprites: pages (pictures of the same package) and the named regions
/// on them, with nine-slice borders and pivots. Stored as XML (".atlas"):
///
///   <Atlas>
///     <Page file="common_0.png" keepPixels="true">
///       <Sprite name="button_main" rect="0,0,96,96" border="24,24,24,24" pivot="0.5,0.5" pixelsPerUnit="1"/>
///     </Page>
///   </Atlas>
///
/// `rect` is x, y, width and height in pixels from the page's top left; `border` is left, bottom, right and top in
/// pixels. A page's `linear`, `repeat` and `keepPixels` are its texture's options. A sprite's name keeps its letter
/// case; it is found without regard to it.
struct SpriteAtlasFile {
    struct Region {
        std::string name;
        glm::vec4 rect{0};
        glm::vec4 border{0};
        glm::vec2 pivot{0.5f};
        float pixelsPerUnit = 1;
    };
    struct Page {
        std::string file;
        TextureOptions options;
        std::vector<Region> sprites;
    };
    std::vector<Page> pages;

    /// Errors go to `diagnostics` with file and line; the result is then nothing.
    static std::optional<SpriteAtlasFile> Read(const std::string& text, const std::string& source,
                                               std::vector<Diagnostic>& diagnostics);
    std::string Write() const;
};

/// A loaded atlas: its sprites, which share the textures of its pages.
struct SpriteAtlas {
    std::string name;
    std::vector<std::shared_ptr<const SpriteAsset>> sprites;

    /// The sprite named `spriteName` (letter case ignored), or null.
    std::shared_ptr<const SpriteAsset> Find(std::string_view spriteName) const;
};

} // namespace zorvan

#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/FieldCodec.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace zorvan {

/// A picture by name, as the canvas draws it: a region of a texture with its nine-slice borders and the size it
/// has at 100 %. Shared by every image that shows it.
struct SpriteAsset {
    std::string name;
    /// Texture, region, borders and pivot; `size` and `color` are filled per use.
    Sprite sprite;
    /// Width and height in pixels of the region.
    glm::vec2 pixelSize{0};
    /// Canvas units per pixel at 100 %.
    float pixelsPerUnit = 1;
    glm::vec2 NativeSize() const { return pixelSize / pixelsPerUnit; }
};

/// Finds pictures by name for templates and code. The asset layer fills it in; tests may supply their own.
class SpriteSource {
public:
    virtual ~SpriteSource() = default;
    /// The picture named `name` (letter case ignored), or null.
    virtual std::shared_ptr<const SpriteAsset> FindSprite(const std::string& name) = 0;
};

/// A picture field of a template: the name is looked up in the build's `SpriteSource`; a name that finds nothing
/// is an error naming the file and line.
template <>
struct FieldCodec<std::shared_ptr<const SpriteAsset>> {
    static std::string Parse(std::string_view text, std::shared_ptr<const SpriteAsset>& out, BuildContext& context);
};

} // namespace zorvan

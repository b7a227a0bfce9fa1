#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>

namespace zorvan {

/// A textured rectangle, plain or nine-sliced. Local units; y points up.
struct Sprite {
    /// Null draws white.
    std::shared_ptr<Texture> texture;
    /// The part of the texture, in pixels from its top left: x, y, width, height. Zero size means all of it.
    glm::vec4 rect{0.0f};
    /// Nine-slice borders in texture pixels: left, bottom, right, top. All zero stretches the whole rect.
    glm::vec4 border{0.0f};
    /// Local units per texture pixel of the borders. Borders that do not fit the size shrink evenly.
    float borderScale = 1.0f;
    bool fillCenter = true;
    glm::vec2 size{1.0f, 1.0f};
    /// The point of the rectangle at the local origin: (0, 0) bottom left, (1, 1) top right.
    glm::vec2 pivot{0.5f, 0.5f};
    Color color;
    bool flipX = false;
    bool flipY = false;
};

/// A textured rectangle that always faces the camera (world sprites, particles).
struct Billboard {
    glm::vec3 center{0.0f};
    glm::vec2 size{1.0f, 1.0f};
    /// Radians, counter-clockwise as the camera sees it.
    float rotation = 0.0f;
    Color color;
    /// Texture coordinates of the top left and bottom right corners.
    glm::vec4 uv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace zorvan

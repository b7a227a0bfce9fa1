#pragma once

#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <glm/vec3.hpp>

#include <memory>

namespace zorvan {

/// A point of a line with its width (world units) and colour there; both vary linearly along each segment.
struct LinePoint {
    glm::vec3 position{0.0f};
    float width = 1.0f;
    Color color;
};

enum class LineAlignment : uint8_t {
    /// The band turns to face the camera (world lines seen from any side).
    View,
    /// The band lies in the plane with the given normal (canvas lines, lines on the water).
    Plane,
};

enum class LineTextureMode : uint8_t {
    /// The texture spans the line once.
    Stretch,
    /// The texture repeats every `tileLength` units.
    Tile,
};

/// Texture coordinates of a line run u along the line and v across it (0 on the left, 1 on the right).
struct LineStyle {
    std::shared_ptr<Texture> texture;
    LineAlignment alignment = LineAlignment::View;
    glm::vec3 normal{0.0f, 0.0f, 1.0f};
    LineTextureMode textureMode = LineTextureMode::Stretch;
    float tileLength = 1.0f;
    /// Joins the last point back to the first.
    bool loop = false;
};

} // namespace zorvan

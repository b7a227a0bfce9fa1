#pragma once

#include "engine/render/Color.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Texture.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace zorvan {

enum class ClearMode : uint8_t {
    /// Draws over what the target holds.
    None,
    /// Keeps the colour, clears depth and stencil.
    Depth,
    /// Clears colour, depth and stencil.
    Color,
};

enum class SortMode : uint8_t {
    /// By sorting layer, then order, then submission: canvases and 2D scenes.
    Ordered,
    /// By sorting layer, then order, then far to near: see-through things in a 3D scene.
    BackToFront,
};

struct Ray {
    glm::vec3 origin{0.0f};
    /// Of length 1.
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
};

/// What one camera draws this frame and where: the matrices, the target and its part, what it clears, which culling
/// layers it shows and how it orders them. The scene's camera components fill one in per frame.
struct CameraView {
    std::string name;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    /// Null draws into the window.
    std::shared_ptr<RenderTarget> target;
    /// The part of the target, as x, y, width, height in 0..1 from its bottom left.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    ClearMode clear = ClearMode::Color;
    Color clearColor{0, 0, 0, 1};
    /// Bit n shows the items of culling layer n; 0 draws nothing.
    uint32_t layerMask = 0xFFFFFFFFu;
    SortMode sort = SortMode::Ordered;
    PostEffects post;

    /// Looks down -z, y up, with the box from (left, bottom) to (right, top) in view units.
    static CameraView Orthographic(float left, float right, float bottom, float top, float nearPlane = -1000.0f,
                                   float farPlane = 1000.0f);
    /// `fovY` is the vertical field of view in degrees.
    static CameraView Perspective(float fovY, float aspect, float nearPlane, float farPlane);

    void LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0.0f, 1.0f, 0.0f});

    bool IsOrthographic() const { return projection[3][3] == 1.0f; }
    glm::vec3 Eye() const;
    glm::vec3 Forward() const;
    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::mat4 ViewProjection() const { return projection * view; }

    /// x and y from 0 to 1 across the viewport (bottom left is 0, 0); z from 0 (near plane) to 1 (far plane).
    glm::vec3 WorldToViewport(glm::vec3 world) const;
    /// The inverse of `WorldToViewport`.
    glm::vec3 ViewportToWorld(glm::vec3 viewportPoint) const;
    /// From the near plane through the point (x, y in 0..1 across the viewport).
    Ray ViewportRay(glm::vec2 viewportPoint) const;
};

} // namespace zorvan

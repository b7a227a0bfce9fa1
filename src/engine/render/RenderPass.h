#pragma once

#include "engine/render/CameraView.h"
#include "engine/render/DrawItem.h"
#include "engine/render/Vertex.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <vector>

namespace zorvan {

/// Items that draw in one call: same texture, material and state, one after another in draw order.
struct Batch {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;
    BlendMode blend = BlendMode::Alpha;
    bool depthTest = false;
    bool depthWrite = false;
    bool colorWrite = true;
    float alphaClip = 0.0f;
    StencilOp stencil = StencilOp::None;
    uint8_t stencilRef = 0;
    bool scissor = false;
    /// In target pixels from the bottom left: x, y, width, height.
    glm::ivec4 scissorRect{0};

    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    /// The pass's items in this batch.
    uint32_t firstItem = 0;
    uint32_t itemCount = 0;

    bool SameState(const Batch& other) const;
};

/// One camera's share of a draw list, sorted, clipped and merged, with its geometry built for that camera: what a
/// renderer back end executes.
struct RenderPass {
    const CameraView* camera = nullptr;
    glm::ivec2 targetSize{0};
    /// The camera's viewport in target pixels: x, y, width, height.
    glm::ivec4 viewport{0};
    std::vector<const DrawItem*> items;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
};

} // namespace zorvan

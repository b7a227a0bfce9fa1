#pragma once

#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteAsset.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace zorvan {

/// One picture of a posed skeleton or model: a quad of `size` centred on the origin of `world`.
struct PartQuad {
    const SpriteAsset* sprite = nullptr;
    glm::mat4 world{1};
    glm::vec2 size{1};
    Color color;
};

/// Adds the quads to the list in their order, one mesh for each run of quads that share a texture, so that a figure
/// whose pictures come from one atlas is one item: it sorts as a whole and its parts keep their order.
void AddPartQuads(DrawList& list, std::span<const PartQuad> quads, const ItemStyle& style);

} // namespace zorvan

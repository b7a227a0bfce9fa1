/*
 * Batches quads into meshes: corners are transformed here, collected while the texture stays the
 * same, and handed over as one mesh when it changes.
 */
#include "engine/animation/draw/PartQuads.h"

#include <algorithm>

namespace zorvan {

void AddPartQuads(DrawList& list, std::span<const PartQuad> quads, const ItemStyle& style) {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::shared_ptr<Texture> texture;
    auto flush = [&] {
        if (!vertices.empty()) {
            list.AddMesh(vertices, indices, glm::mat4(1), texture, style);
        }
        vertices.clear();
        indices.clear();
    };
    for (const PartQuad& quad : quads) {
        if (!quad.sprite || quad.color.a <= 0) {
            continue;
        }
        const Sprite& sprite = quad.sprite->sprite;
        // Pictures on textures A, B, A make three meshes, because joining both A runs would change
        // what covers what. The flush must precede the assignment, since it reads `texture` by
        // reference.
        if (sprite.texture != texture) {
            flush();
            texture = sprite.texture;
        }
        // A rect {64, 0, 64, 32} in a 256 by 128 texture gives u 0.25 to 0.5 and v 0 to 0.25,
        // which `flipY` turns into 1 to 0.75.
        glm::vec4 uv{0, 0, 1, 1};
        if (texture) {
            float w = static_cast<float>(std::max(texture->width, 1));
            float h = static_cast<float>(std::max(texture->height, 1));
            glm::vec4 r = sprite.rect;
            if (r.z > 0 && r.w > 0) {
                uv = {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
            }
            if (texture->flipY) {
                uv.y = 1 - uv.y;
                uv.w = 1 - uv.w;
            }
        }
        glm::u8vec4 colour = quad.color.Bytes();
        glm::vec2 half = quad.size * 0.5f;
        auto corner = [&](float x, float y, float u, float v) {
            vertices.push_back({glm::vec3(quad.world * glm::vec4(x, y, 0, 1)), {u, v}, colour});
        };
        // Indices count from the start of the current mesh, as `flush` empties both vectors.
        auto base = static_cast<uint32_t>(vertices.size());
        corner(-half.x, -half.y, uv.x, uv.w);
        corner(half.x, -half.y, uv.z, uv.w);
        corner(half.x, half.y, uv.z, uv.y);
        corner(-half.x, half.y, uv.x, uv.y);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // No texture change follows the last run, so it is handed over here.
    flush();
}

} // namespace zorvan

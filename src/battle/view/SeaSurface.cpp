/*
 * Lays one picture in tiles on the plane y 0 and fades it out toward the far side. Update only
 * moves an x offset, kept within one tile width of zero. Draw builds the whole mesh anew from that
 * offset: tile columns along x, cut along z into strips shared by every column. Each strip becomes
 * one quad, with its picture rows taken from the distance to the near edge and its alpha from the
 * distance to the far edge.
 */
#include "battle/view/SeaSurface.h"

#include "engine/render/ColorField.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zorvan {

void SeaSurface::Reflect(TypeBuilder<SeaSurface>& type) {
    type.Base<WorldGraphic>()
        .Field("sprite", &SeaSurface::sprite)
        .Field("color", &SeaSurface::color)
        .Field("tileSize", &SeaSurface::tileSize)
        .Field("area", &SeaSurface::area)
        .Field("speed", &SeaSurface::speed)
        .Field("fade", &SeaSurface::fade);
}

void SeaSurface::Update() {
    if (!frozen && tileSize.x > 0) {
        // fmod keeps the sign of its input, so a negative speed keeps the offset between minus one
        // tile and 0. Dropping a whole tile does not show, as the pattern repeats at that width,
        // and the value stays small however long the battle runs.
        offset = std::fmod(offset + speed * static_cast<float>(GetWorld().time.deltaTime), tileSize.x);
    }
}

void SeaSurface::Draw(DrawList& list) {
    if (!sprite || !sprite->sprite.texture || tileSize.x <= 0 || tileSize.y <= 0) {
        return;
    }
    const Texture& texture = *sprite->sprite.texture;
    glm::vec4 rect = sprite->sprite.rect;
    // A rect without width or height stands for the whole texture.
    if (rect.z <= 0 || rect.w <= 0) {
        rect = {0, 0, static_cast<float>(texture.width), static_cast<float>(texture.height)};
    }
    // A hair inside the picture, so that tiles meet without a seam of the clamped edge.
    float u0 = (rect.x + 0.5f) / texture.width, u1 = (rect.x + rect.z - 0.5f) / texture.width;
    float vTop = (rect.y + 0.5f) / texture.height, vBottom = (rect.y + rect.w - 0.5f) / texture.height;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    // Rows are cut at the tiles' edges and where the fade begins, so that both follow the picture exactly.
    std::vector<float> rows;
    for (float z = area.y; z < area.w; z += tileSize.y) {
        rows.push_back(z);
    }
    // Alpha runs in a straight line between two cuts, so the bend where the fade starts needs its
    // own cut. With the default area and a fade of 5 that is z 35, between the tile edges 28 and
    // 37, hence the sort below. A fade as deep as the area bends nowhere inside it.
    if (fade > 0 && area.w - fade > area.y) {
        rows.push_back(area.w - fade);
    }
    rows.push_back(area.w);
    std::sort(rows.begin(), rows.end());
    // A tile edge is both the top of one tile and the bottom of the next, and `end` tells which is
    // meant. With z from -8 and tiles of 9, z 1 gives f 0: as a start that is the picture's
    // bottom, as an end it becomes 1, the top. Otherwise a full tile would have the same v at both
    // ends.
    auto v = [&](float z, bool end) {
        float t = (z - area.y) / tileSize.y;
        float f = t - std::floor(t);
        if (end && f < 1e-4f) {
            f = 1;
        }
        return vBottom + (vTop - vBottom) * f;
    };
    auto alpha = [&](float z) { return fade > 0 ? std::clamp((area.w - z) / fade, 0.0f, 1.0f) : 1.0f; };
    // The last tile edge at or left of the area. With area.x -20, tiles of 16 and offset -0.5:
    // floor(-19.5 / 16) is -2, so columns start at -32.5. Columns are not clipped in x and may
    // stick out on both sides.
    float startX = std::floor((area.x - offset) / tileSize.x) * tileSize.x + offset;
    for (float x = startX; x < area.z; x += tileSize.x) {
        for (size_t i = 0; i + 1 < rows.size(); ++i) {
            float z0 = rows[i], z1 = rows[i + 1];
            // Skips the empty strip left where the fade begins on a tile edge.
            if (z1 - z0 < 1e-4f) {
                continue;
            }
            Color near = color.WithAlpha(color.a * alpha(z0));
            Color far = color.WithAlpha(color.a * alpha(z1));
            // Taken before the four corners are added, so the indices point at this quad's own
            // vertices.
            auto base = static_cast<uint32_t>(vertices.size());
            float v0 = v(z0, false), v1 = v(z1, true);
            vertices.push_back({{x, 0, z0}, {u0, v0}, near.Bytes()});
            vertices.push_back({{x + tileSize.x, 0, z0}, {u1, v0}, near.Bytes()});
            vertices.push_back({{x + tileSize.x, 0, z1}, {u1, v1}, far.Bytes()});
            vertices.push_back({{x, 0, z1}, {u0, v1}, far.Bytes()});
            for (uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) {
                indices.push_back(base + index);
            }
        }
    }
    list.AddMesh(vertices, indices, GetObject().transform.LocalToWorld(), sprite->sprite.texture, Style("SeaSurface"));
}

} // namespace zorvan

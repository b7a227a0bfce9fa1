/*
 * Turns placed glyphs into textured quads, grouped by atlas page so that each page costs one mesh.
 * Each glyph is fetched at the whole pixel size nearest to how it will be seen, scaled back to
 * layout units and appended to its page's mesh; the meshes go to the draw list at the end.
 */
#include "engine/text/TextGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zorvan {

void AddText(DrawList& list, GlyphAtlas& atlas, const TextLayout& layout, const glm::mat4& transform,
             float pixelsPerUnit, const ItemStyle& style, Color tint) {
    struct Mesh {
        std::vector<Vertex> vertices;
        std::vector<uint32_t> indices;
    };
    std::map<Texture*, std::pair<std::shared_ptr<Texture>, Mesh>> pages;
    // Pages in order of first use. The map sorts by address, which can differ from run to run, so
    // the meshes are not added in its order.
    std::vector<Texture*> order;
    pixelsPerUnit = std::max(pixelsPerUnit, 0.01f);
    for (const PlacedGlyph& g : layout.glyphs) {
        // A glyph of size 20 at 1.33 pixels per unit is fetched at 27 pixels, and each bitmap
        // pixel then covers 20/27 of a unit. The minimum of 1 also keeps that division valid.
        const int pixels = std::max(int(std::lround(g.size * pixelsPerUnit)), 1);
        const GlyphAtlas::Entry& entry = atlas.Get(*g.font, g.glyph, pixels);
        if (!entry.page)
            continue;
        // The bitmap was drawn at a whole number of pixels; scale it back to the glyph's own size.
        const float unit = g.size / float(pixels);
        const float x0 = g.pen.x + float(entry.bearing.x) * unit;
        const float y1 = g.pen.y + float(entry.bearing.y) * unit;
        const float x1 = x0 + float(entry.size.x) * unit;
        const float y0 = y1 - float(entry.size.y) * unit;
        auto& slot = pages[entry.page.get()];
        if (!slot.first) {
            slot.first = entry.page;
            order.push_back(entry.page.get());
        }
        Mesh& mesh = slot.second;
        const glm::u8vec4 color = (g.color * tint).Bytes();
        const uint32_t base = uint32_t(mesh.vertices.size());
        mesh.vertices.push_back({{x0, y1, 0.0f}, {entry.uv.x, entry.uv.y}, color});
        mesh.vertices.push_back({{x1, y1, 0.0f}, {entry.uv.z, entry.uv.y}, color});
        mesh.vertices.push_back({{x0, y0, 0.0f}, {entry.uv.x, entry.uv.w}, color});
        mesh.vertices.push_back({{x1, y0, 0.0f}, {entry.uv.z, entry.uv.w}, color});
        // Indices count from the glyph's own first vertex, in the order top left, top right,
        // bottom left, bottom right.
        mesh.indices.insert(mesh.indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
    }
    for (Texture* page : order) {
        auto& [texture, mesh] = pages[page];
        list.AddMesh(mesh.vertices, mesh.indices, transform, texture, style, ItemKind::Text);
    }
}

} // namespace zorvan

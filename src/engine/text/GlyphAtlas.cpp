/*
 * Renders a glyph on its first request, packs it into a texture page and answers later requests
 * from a map. Packing goes in rows, called shelves, and only the last page takes new glyphs;
 * earlier pages are not revisited.
 */
#include "engine/text/GlyphAtlas.h"

#include "core/Log.h"

#include <algorithm>

namespace zorvan {
namespace {

// Empty pixels kept between glyphs, so that sampling at a glyph's edge does not pick up its
// neighbour.
constexpr int kPadding = 1;

} // namespace

GlyphAtlas::GlyphAtlas(Renderer& renderer, int pageSize) : renderer(renderer), pageSize(std::max(pageSize, 64)) {}

// Two glyphs 10 wide and 12 high on a new page land at (1, 1) and (12, 1); the next shelf starts
// at 13. On false the shelf may already have moved on, so the caller turns to another page.
bool GlyphAtlas::Place(Page& page, int width, int height, glm::ivec2& at) {
    if (page.shelfX + width + kPadding > pageSize) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfX = 0;
        page.shelfHeight = 0;
    }
    if (page.shelfY + height + kPadding > pageSize || width + kPadding > pageSize)
        return false;
    at = {page.shelfX + kPadding, page.shelfY + kPadding};
    page.shelfX += width + kPadding;
    page.shelfHeight = std::max(page.shelfHeight, height);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, uint32_t glyph, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 256);
    Key key{&font, glyph, pixelSize};
    if (auto found = entries.find(key); found != entries.end())
        return found->second;

    // Stored before rendering, so a glyph without pixels is remembered too. References into an
    // unordered_map survive later insertions.
    Entry& entry = entries[key];
    GlyphBitmap bitmap;
    if (!font.Rasterize(glyph, pixelSize, bitmap) || bitmap.width == 0 || bitmap.height == 0)
        return entry;

    glm::ivec2 at(0);
    if (pages.empty() || !Place(pages.back(), bitmap.width, bitmap.height, at)) {
        Page page;
        page.texture = renderer.CreateTexture(Bitmap(pageSize, pageSize, Color{1, 1, 1, 0}),
                                              "glyph atlas " + std::to_string(pages.size()));
        if (!page.texture)
            return entry;
        pages.push_back(std::move(page));
        if (!Place(pages.back(), bitmap.width, bitmap.height, at)) {
            Log::Error("[Text] Glyph {} of {} at {} px does not fit an atlas page", glyph, font.Path(), pixelSize);
            return entry;
        }
    }
    std::vector<uint8_t> rgba(size_t(bitmap.width) * bitmap.height * 4, 255);
    // Coverage goes into alpha alone; the colour stays white so that the drawing colour can tint
    // it.
    for (size_t i = 0; i < bitmap.coverage.size(); ++i)
        rgba[i * 4 + 3] = bitmap.coverage[i];
    Page& page = pages.back();
    page.texture->Update(at.x, at.y, bitmap.width, bitmap.height, rgba.data());
    const float size = float(pageSize);
    entry.page = page.texture;
    entry.uv = {float(at.x) / size, float(at.y) / size, float(at.x + bitmap.width) / size,
                float(at.y + bitmap.height) / size};
    entry.size = {bitmap.width, bitmap.height};
    entry.bearing = bitmap.bearing;
    return entry;
}

} // namespace zorvan

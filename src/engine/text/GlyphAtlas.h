#pragma once

#include "engine/render/Renderer.h"
#include "engine/text/Font.h"

#include <glm/vec4.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace zorvan {

/// Rendered glyphs packed into texture pages, white with the coverage as alpha, so that text draws in one batch
/// per page whatever its colours. Glyphs are kept per font, glyph and pixel size; a full page starts another.
/// The renderer must outlive the atlas.
class GlyphAtlas {
public:
    struct Entry {
        /// Null for a glyph with no pixels (a space).
        std::shared_ptr<Texture> page;
        /// Texture coordinates of the top left and bottom right corners.
        glm::vec4 uv{0.0f};
        glm::ivec2 size{0};
        /// From the pen to the left edge, and from the baseline up to the top edge, in pixels.
        glm::ivec2 bearing{0};
    };

    explicit GlyphAtlas(Renderer& renderer, int pageSize = 1024);

    /// Sizes are clamped to 1..256 pixels.
    const Entry& Get(const Font& font, uint32_t glyph, int pixelSize);

    size_t PageCount() const { return pages.size(); }
    size_t GlyphCount() const { return entries.size(); }

private:
    struct Key {
        const Font* font;
        uint32_t glyph;
        int size;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.font) ^ (size_t(k.glyph) * 0x9E3779B1u) ^ (size_t(k.size) << 48);
        }
    };
    struct Page {
        std::shared_ptr<Texture> texture;
        int shelfX = 0;
        int shelfY = 0;
        int shelfHeight = 0;
    };

    bool Place(Page& page, int width, int height, glm::ivec2& at);

    Renderer& renderer;
    int pageSize;
    std::vector<Page> pages;
    std::unordered_map<Key, Entry, KeyHash> entries;
};

} // namespace zorvan

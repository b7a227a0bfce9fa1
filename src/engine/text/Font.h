#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;
struct hb_font_t;

namespace zorvan {

/// A glyph's coverage: one byte a pixel, rows from the top, placed by its bearing from the pen on the baseline.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    /// From the pen to the left edge, and from the baseline up to the top edge, in pixels.
    glm::ivec2 bearing{0};
    std::vector<uint8_t> coverage;
};

/// One font file: shaped with HarfBuzz, drawn with FreeType. Shaping works in ems (multiply by the size), so a
/// layout does not change with the pixel density it is drawn at.
class Font {
public:
    struct Glyph {
        uint32_t id = 0;
        /// The index of the first character of the glyph's cluster in the shaped text.
        uint32_t cluster = 0;
        float advance = 0.0f;
        glm::vec2 offset{0.0f};
    };

    /// A missing or broken file logs an error naming it and gives null.
    static std::shared_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Path() const { return path; }

    /// In ems: the height above the baseline, the depth below it (positive), and the gap between lines.
    float ascender = 0.8f;
    float descender = 0.2f;
    float lineGap = 0.0f;
    /// The height of capitals above the baseline, in ems.
    float capHeight = 0.7f;

    /// Left to right, Japanese features.
    std::vector<Glyph> Shape(std::u32string_view text) const;
    bool HasGlyph(char32_t code) const;
    /// Renders a glyph at a size in pixels; false (nothing logged) for a glyph FreeType cannot draw.
    bool Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const;

private:
    Font() = default;
    std::string path;
    std::vector<uint8_t> data;
    FT_FaceRec_* face = nullptr;
    hb_font_t* font = nullptr;
    float unitsPerEm = 1000.0f;
};

} // namespace zorvan

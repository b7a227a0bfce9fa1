/*
 * Opens one font file in two libraries over the same bytes: HarfBuzz shapes text and answers
 * metric and character queries, FreeType turns glyphs into pixels. Load reads the file into the
 * Font's own buffer, and both handles point into that buffer until the destructor releases them.
 * Glyph ids from Shape are what Rasterize takes. Shaping results are in ems and do not depend on a
 * pixel size, which is given only when rasterizing.
 */
#include "engine/text/Font.h"

#include "core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zorvan {
namespace {

// Starts FreeType on the first call and shares it between all fonts. The result is kept even when
// it is null, so a failed start is logged once and not tried again.
FT_Library Library() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        if (FT_Init_FreeType(&created) != 0) {
            Log::Error("[Text] FreeType does not start");
            return FT_Library(nullptr);
        }
        return created;
    }();
    return library;
}

} // namespace

std::shared_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("[Text] Cannot open font {}", path);
        return nullptr;
    }
    // The constructor is private, so std::make_shared cannot be used. Each early return below
    // destroys this half-built Font, whose destructor skips handles that are still null.
    std::shared_ptr<Font> result(new Font());
    result->path = path;
    result->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    FT_Library library = Library();
    if (!library)
        return nullptr;
    FT_Face face = nullptr;
    // FreeType does not copy the memory it is given, so the buffer must not be resized or
    // reassigned while the face exists.
    FT_Error error = FT_New_Memory_Face(library, result->data.data(), FT_Long(result->data.size()), 0, &face);
    if (error != 0 || !face) {
        Log::Error("[Text] Font {} is not a font FreeType can read (error {})", path, error);
        return nullptr;
    }
    result->face = face;
    // Fonts made only of bitmaps are refused, and a zero em size would make every division into
    // ems below meaningless.
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::Error("[Text] Font {} has no outlines", path);
        return nullptr;
    }
    result->unitsPerEm = float(face->units_per_EM);

    // The blob also borrows the buffer. The font keeps a reference to its face and the face to its
    // blob, so the local references can be dropped at once and hb_font_destroy later frees the
    // whole chain.
    hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(result->data.data()), unsigned(result->data.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    result->font = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    // With this scale HarfBuzz reports positions in font units, so dividing by the em size gives
    // ems: an advance of 500 in a 1000-unit font is 0.5.
    hb_font_set_scale(result->font, int(result->unitsPerEm), int(result->unitsPerEm));

    const float em = result->unitsPerEm;
    hb_font_extents_t extents{};
    // Descenders are negative in the font and stored positive: -120 of 1000 units becomes 0.12.
    // The FreeType branch leaves lineGap at its default.
    if (hb_font_get_h_extents(result->font, &extents) && extents.ascender > 0) {
        result->ascender = float(extents.ascender) / em;
        result->descender = float(-extents.descender) / em;
        result->lineGap = float(extents.line_gap) / em;
    } else {
        result->ascender = float(face->ascender) / em;
        result->descender = float(-face->descender) / em;
    }
    hb_position_t cap = 0;
    if (hb_ot_metrics_get_position(result->font, HB_OT_METRICS_TAG_CAP_HEIGHT, &cap) && cap > 0)
        result->capHeight = float(cap) / em;
    return result;
}

// Runs before the members are destroyed, so the bytes are still there while both libraries let go
// of them.
Font::~Font() {
    if (font)
        hb_font_destroy(font);
    if (face)
        FT_Done_Face(face);
}

std::vector<Font::Glyph> Font::Shape(std::u32string_view text) const {
    std::vector<Glyph> glyphs;
    if (text.empty())
        return glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), 0, int(text.size()));
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
    // Guessing fills in only what is unset, here the script; the language and direction keep their
    // given values.
    hb_buffer_guess_segment_properties(buffer);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
    glyphs.reserve(count);
    // After shaping, codepoint holds a glyph id, no longer a character. Ligatures and
    // decompositions can make the count differ from the text's length, so cluster is the way back
    // to the characters.
    for (unsigned i = 0; i < count; ++i)
        glyphs.push_back({info[i].codepoint,
                          info[i].cluster,
                          float(position[i].x_advance) / unitsPerEm,
                          {float(position[i].x_offset) / unitsPerEm, float(position[i].y_offset) / unitsPerEm}});
    hb_buffer_destroy(buffer);
    return glyphs;
}

bool Font::HasGlyph(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(font, code, &glyph);
}

// Although const, this changes the size and glyph slot of the shared face, so the pixels are
// copied out before returning. On failure the output is left empty.
bool Font::Rasterize(uint32_t glyph, int pixelSize, GlyphBitmap& out) const {
    out = {};
    if (pixelSize <= 0 || FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0)
        return false;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) != 0)
        return false;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return false;
    out.width = int(bitmap.width);
    out.height = int(bitmap.rows);
    out.bearing = {face->glyph->bitmap_left, face->glyph->bitmap_top};
    out.coverage.resize(size_t(out.width) * out.height);
    // FreeType may pad its rows, so pitch can exceed width. Copying row by row packs them without
    // gaps.
    for (int y = 0; y < out.height; ++y)
        std::memcpy(&out.coverage[size_t(y) * out.width], bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch,
                    size_t(out.width));
    return true;
}

} // namespace zorvan

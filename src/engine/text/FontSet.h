#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace zorvan {

/// The regular and bold faces that labels draw with, and the faces that draw what those two lack.
struct FontSet {
    std::shared_ptr<Font> regular;
    /// The regular face when there is no bold one.
    std::shared_ptr<Font> bold;
    /// Tried in order, glyph by glyph, for a character the chosen face does not have.
    std::vector<std::shared_ptr<Font>> fallbacks;

    /// A glyph of a shaped run with the face that draws it.
    struct ShapedGlyph {
        const Font* font = nullptr;
        Font::Glyph glyph;
    };

    /// M PLUS 1 Regular and Bold, then VL PGothic for the symbols and half-width forms that M PLUS 1 lacks, all
    /// found through `FontLocator`. Logs an error and gives nothing when the regular face cannot be found or read;
    /// a missing fallback is a warning.
    static std::optional<FontSet> LoadDefault();
    /// From two files; `boldPath` may be empty.
    static std::optional<FontSet> Load(const std::string& regularPath, const std::string& boldPath);

    const Font& Pick(bool wantBold) const { return wantBold && bold ? *bold : *regular; }
    /// The face that draws `code`: the picked one when it has the glyph, else the first fallback that has it, else
    /// the picked one (which then draws its missing-glyph box).
    const Font& Face(char32_t code, bool wantBold) const;
    /// Whether any face of the set has a glyph for `code`.
    bool Draws(char32_t code) const;
    /// Shapes `text` in runs of one face each; clusters index `text`.
    std::vector<ShapedGlyph> Shape(std::u32string_view text, bool wantBold) const;
};

} // namespace zorvan

/*
 * Builds a set of faces and decides, character by character, which one draws. Loading fills in the
 * regular face first, then the bold one, then the fallbacks; only the regular face is required.
 * Shape cuts text into runs by asking Face for each character, and its glyphs point at faces that
 * the set owns, so the fonts must outlive the result.
 */
#include "engine/text/FontSet.h"

#include "core/Log.h"
#include "engine/text/FontLocator.h"

namespace zorvan {

std::optional<FontSet> FontSet::Load(const std::string& regularPath, const std::string& boldPath) {
    FontSet set;
    set.regular = Font::Load(regularPath);
    if (!set.regular)
        return std::nullopt;
    // An absent or unreadable bold file makes both pointers share the regular face, so a loaded
    // set has no null bold.
    set.bold = boldPath.empty() ? nullptr : Font::Load(boldPath);
    if (!set.bold)
        set.bold = set.regular;
    return set;
}

std::optional<FontSet> FontSet::LoadDefault() {
    auto regular = FontLocator::Find("M PLUS 1", false, "Mplus1-Regular.otf");
    if (!regular) {
        Log::Error("[Text] The font M PLUS 1 (Mplus1-Regular.otf) is not installed: install the package fonts-mplus "
                   "or set ZORVAN_FONT_DIR");
        return std::nullopt;
    }
    auto bold = FontLocator::Find("M PLUS 1", true, "Mplus1-Bold.otf");
    if (!bold)
        Log::Warning("[Text] No Mplus1-Bold.otf; bold text uses the regular face");
    // An empty path is how Load is told that there is no bold file.
    std::optional<FontSet> set = Load(*regular, bold.value_or(std::string()));
    if (!set)
        return set;
    // M PLUS 1 has no "※", "～", Greek letters or half-width kana; VL PGothic has them, and its kana and Latin
    // letters come from the same outlines.
    if (auto fallback = FontLocator::Find("VL PGothic", false, "VL-PGothic-Regular.ttf")) {
        // A fallback that was found but cannot be read is left out, and the set remains usable.
        if (auto font = Font::Load(*fallback))
            set->fallbacks.push_back(std::move(font));
    } else {
        Log::Warning("[Text] No VL-PGothic-Regular.ttf (the package fonts-vlgothic); some symbols draw as boxes");
    }
    return set;
}

const Font& FontSet::Face(char32_t code, bool wantBold) const {
    const Font& picked = Pick(wantBold);
    // Control characters such as a line break stay with the picked face, so they do not go looking
    // through the fallbacks.
    if (code < 0x20 || picked.HasGlyph(code))
        return picked;
    for (const auto& fallback : fallbacks)
        if (fallback->HasGlyph(code))
            return *fallback;
    return picked;
}

bool FontSet::Draws(char32_t code) const {
    if (regular && regular->HasGlyph(code))
        return true;
    if (bold && bold->HasGlyph(code))
        return true;
    for (const auto& fallback : fallbacks)
        if (fallback->HasGlyph(code))
            return true;
    return false;
}

std::vector<FontSet::ShapedGlyph> FontSet::Shape(std::u32string_view text, bool wantBold) const {
    std::vector<ShapedGlyph> glyphs;
    // Runs are compared by face address. If only the third character of "ab※c" needs a fallback,
    // the runs start at 0, 2 and 3. Kerning and ligatures do not reach across a run's edge.
    for (size_t start = 0; start < text.size();) {
        const Font* font = &Face(text[start], wantBold);
        size_t end = start + 1;
        while (end < text.size() && &Face(text[end], wantBold) == font)
            ++end;
        for (Font::Glyph glyph : font->Shape(text.substr(start, end - start))) {
            // The face counts clusters from the start of its run, so the run's start is added to
            // index the whole text.
            glyph.cluster += uint32_t(start);
            glyphs.push_back({font, glyph});
        }
        start = end;
    }
    return glyphs;
}

} // namespace zorvan

#pragma once

#include "engine/render/Color.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextAlignment.h"

#include <glm/vec2.hpp>

#include <string_view>
#include <vector>

namespace zorvan {

/// What happens to text that does not fit its box. Lines always wrap to the box's width (break rules in
/// `LineBreaker`; a word longer than the line breaks between characters), so only the height can run out.
enum class TextOverflow : uint8_t {
    /// The height is not limited: size the box to the preferred height.
    Wrap,
    /// The size goes down (not below `minSize`) until the text fits; what still does not fit ends in "…".
    Shrink,
    /// The lines that fit are shown, the last one ending in "…".
    Ellipsis,
    /// The lines that fit are shown.
    Truncate,
};

struct TextSettings {
    /// In layout units (canvas units), the height of an em.
    float size = 32.0f;
    Color color{1, 1, 1, 1};
    TextAlignment alignment;
    TextOverflow overflow = TextOverflow::Ellipsis;
    /// The smallest size `Shrink` goes to; 0 is half of `size`.
    float minSize = 0.0f;
    /// Multiplies the distance between baselines.
    float lineSpacing = 1.0f;
    /// Off, tags are text.
    bool richText = true;
    /// A typewriter's count: only the first this many characters are drawn, the layout stays as for the whole text.
    /// Negative shows all.
    int maxVisibleCharacters = -1;
};

/// A glyph at its place: the pen on the baseline, in box units (y up, the box's bottom left at 0, 0).
struct PlacedGlyph {
    const Font* font = nullptr;
    uint32_t glyph = 0;
    /// The em height it is drawn at.
    float size = 0.0f;
    glm::vec2 pen{0.0f};
    Color color;
    /// The character it belongs to, counted as a typewriter counts.
    int character = 0;
};

struct TextLine {
    float left = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
    float ascent = 0.0f;
    float descent = 0.0f;
    int firstCharacter = 0;
    /// Trailing spaces and the line break included.
    int characterCount = 0;
    /// The characters drawn, from the first.
    int shownCount = 0;
    /// Ends in "…" for text that was cut.
    bool ellipsis = false;
};

/// Text laid out in a box: rich text read, shaped, broken into lines, fitted and aligned.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    /// The box it was laid out in; a zero width does not wrap, a zero height does not limit.
    glm::vec2 box{0.0f};
    /// The widest line and the height of all lines.
    glm::vec2 contentSize{0.0f};
    /// The size the text came out at (below `TextSettings::size` after shrinking).
    float size = 0.0f;
    bool truncated = false;
    /// All characters, including those the typewriter has not reached.
    int characterCount = 0;

    static TextLayout Build(std::string_view text, const FontSet& fonts, const TextSettings& settings, glm::vec2 box);
    /// The height the text needs at `width`, wrapped and unshrunk.
    static float PreferredHeight(std::string_view text, const FontSet& fonts, const TextSettings& settings,
                                 float width);
    /// The width of the widest line, unwrapped.
    static float PreferredWidth(std::string_view text, const FontSet& fonts, const TextSettings& settings);

    /// The characters, tags taken out.
    std::u32string text;

    /// The text of each line as drawn (without trailing spaces and the line break, with the "…"), for tests and the
    /// test driver.
    std::vector<std::u32string> LineTexts() const;
    /// The characters drawn as the font's empty box because it has no glyph for them, each once, in text order.
    std::u32string MissingGlyphs() const;
};

} // namespace zorvan

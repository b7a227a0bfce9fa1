/*
 * Decides for each gap between neighbouring characters whether a line may end there. Spaces, CJK
 * ranges, hyphens and slashes propose a break, and the tables of forbidden line starts and line
 * ends then veto it. The code keeps no state, so the predicates also serve on their own: the
 * layout code uses them to trim spaces and to choose a forced break.
 */
#include "engine/text/LineBreaker.h"

namespace zorvan::LineBreaker {
namespace {

// Also leaves its mark on layout: the balancing of short last lines does not count these
// characters as letters.
constexpr std::u32string_view kClosingPunctuation =
    U"、。，．・：；？！‼⁇⁈⁉）］｝〕〉》」』】〙〗〟’”｠»…‥｡｣､･)]},.:;?!";

// Besides closing punctuation.
constexpr std::u32string_view kNoLineStart =
    U"%‐゠–〜～ーヽヾゝゞ々〻"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
    U"ｧｨｩｪｫｬｭｮｯｰﾞﾟ";

constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“｟«｢([{";

bool In(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

} // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || // radicals
           (c >= 0x3000 && c <= 0x303F) || // CJK symbols and punctuation
           (c >= 0x3040 && c <= 0x30FF) || // hiragana, katakana
           (c >= 0x31F0 && c <= 0x31FF) || // katakana extensions
           (c >= 0x3400 && c <= 0x4DBF) || // ideographs, extension A
           (c >= 0x4E00 && c <= 0x9FFF) || // ideographs
           (c >= 0xF900 && c <= 0xFAFF) || // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // ideographs, planes 2 and 3
}

// The line feed is not a space here, so callers that trim line ends test for it separately. A
// no-break space (U+00A0) is not one either, and so gives no break between Latin letters.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

bool IsClosingPunctuation(char32_t c) {
    return In(kClosingPunctuation, c);
}

bool NoLineStart(char32_t c) {
    return IsClosingPunctuation(c) || In(kNoLineStart, c);
}

bool NoLineEnd(char32_t c) {
    return In(kNoLineEnd, c);
}

// Entry i is about the gap between characters i - 1 and i. "a b" gives false, false, true: the
// space stays with "a", and "b" may start a line.
std::vector<bool> Opportunities(std::u32string_view text) {
    std::vector<bool> result(text.size(), false);
    for (size_t i = 1; i < text.size(); ++i) {
        char32_t before = text[i - 1], after = text[i];
        // A line feed ends its line by itself, so the gaps on both sides of it are not offered as
        // optional breaks.
        if (before == U'\n' || after == U'\n')
            continue;
        bool allowed = false;
        if (IsSpace(after))
            allowed = false; // spaces stay at the end of the line they follow
        else if (IsSpace(before))
            allowed = true;
        else if (IsCjk(before) || IsCjk(after))
            allowed = true;
        else if (before == U'-' || before == U'/')
            allowed = true;
        // The veto comes last so that it overrides every case above, spaces included: in "a )" the
        // gap after the space is refused because ")" must not start a line.
        if (allowed && (NoLineStart(after) || NoLineEnd(before)))
            allowed = false;
        result[i] = allowed;
    }
    return result;
}

} // namespace zorvan::LineBreaker

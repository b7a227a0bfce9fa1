#pragma once

#include <string_view>
#include <vector>

namespace zorvan {

/// Where a line may end, by the rules of Japanese text: between any two CJK characters, and after spaces in Latin
/// text; never before closing punctuation, small kana, the long vowel mark or iteration marks, and never after an
/// opening bracket.
namespace LineBreaker {

/// Entry i tells whether a line may break before character i (entry 0 is always false).
std::vector<bool> Opportunities(std::u32string_view text);

bool IsCjk(char32_t c);
bool IsSpace(char32_t c);
/// Full stops, commas, closing brackets and quotes, and the like.
bool IsClosingPunctuation(char32_t c);
/// Characters that must not start a line: closing punctuation, small kana, the long vowel mark and iteration marks.
bool NoLineStart(char32_t c);
/// Characters that must not end a line.
bool NoLineEnd(char32_t c);

} // namespace LineBreaker
} // namespace zorvan

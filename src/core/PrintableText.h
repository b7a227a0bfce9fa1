#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvan {

/// Characters that draw nothing of their own and are easy to hide in a text: the format characters (zero-width
/// space and joiners, the byte-order mark, soft hyphen, word joiner, the direction marks and controls, the tags),
/// the variation selectors, the combining grapheme joiner and the Hangul fillers.
bool IsInvisibleCharacter(char32_t point);

/// The characters that reorder the text around them: the embeddings, overrides and isolates with their ends.
bool IsDirectionControl(char32_t point);

/// `text` as it may stand inside one line of the log or in an answer's detail: its first `longest` characters,
/// followed by "…" when there were more, with a backslash written as `\\`, line breaks and tabs as `\n`, `\r`,
/// `\t`, every other control character, a byte that is no UTF-8 among them, as `\xNN` (so a terminal escape is
/// `\x1b` and NUL is `\x00`), and the invisible characters and line separators as `\u{XXXX}`.
std::string PrintableText(std::string_view text, std::size_t longest);

} // namespace zorvan

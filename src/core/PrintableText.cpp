/*
 * Turns arbitrary text into one printable line by decoding it a character at a time and writing
 * each either as its own bytes or as an escape. The two predicates are plain range tests; the
 * first also decides which characters the loop escapes.
 */
#include "core/PrintableText.h"

#include "core/Utf8.h"

#include <fmt/format.h>

namespace zorvan {

bool IsInvisibleCharacter(char32_t point) {
    return point == 0x00AD || point == 0x034F || point == 0x061C || point == 0x115F || point == 0x1160 ||
           point == 0x180E || (point >= 0x200B && point <= 0x200F) || (point >= 0x202A && point <= 0x202E) ||
           (point >= 0x2060 && point <= 0x206F) || point == 0x3164 || (point >= 0xFE00 && point <= 0xFE0F) ||
           point == 0xFEFF || point == 0xFFA0 || (point >= 0xFFF9 && point <= 0xFFFB) ||
           (point >= 0xE0000 && point <= 0xE0FFF);
}

bool IsDirectionControl(char32_t point) {
    return (point >= 0x202A && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

std::string PrintableText(std::string_view text, std::size_t longest) {
    std::string out;
    out.reserve(std::min(text.size(), longest * 2) + 8);
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) {
        // Tested before decoding, so text of exactly `longest` characters gets no ellipsis: with
        // 3, "abc" stays whole and "abcd" gives "abc…". Escapes count as one character each.
        if (count == longest) {
            out += "…";
            break;
        }
        std::size_t start = offset;
        char32_t point = Utf8::Next(text, offset);
        std::string_view bytes = text.substr(start, offset - start);
        // A genuine U+FFFD in the text has these three bytes and is kept; any other U+FFFD marks a
        // bad byte, so a stray 0xFF becomes `\xff`.
        if (point == 0xFFFD && bytes != "\xEF\xBF\xBD") {
            out += fmt::format("\\x{:02x}", static_cast<unsigned char>(bytes[0]));
        } else if (point == '\\') {
            // Doubled so that a typed backslash and "n" stay distinct from an escaped line break.
            out += "\\\\";
        } else if (point == '\n') {
            out += "\\n";
        } else if (point == '\r') {
            out += "\\r";
        } else if (point == '\t') {
            out += "\\t";
        } else if (point < 0x20 || point == 0x7F) {
            out += fmt::format("\\x{:02x}", static_cast<unsigned>(point));
        } else if ((point >= 0x80 && point <= 0x9F) || point == 0x2028 || point == 0x2029 ||
                   IsInvisibleCharacter(point)) {
            out += fmt::format("\\u{{{:04x}}}", static_cast<unsigned>(point));
        } else {
            out += bytes;
        }
    }
    return out;
}

} // namespace zorvan

/*
 * Converts between UTF-8 bytes and code points. Next does the decoding, and Decode, Length and
 * Prefix step through the text with it, so they agree on what counts as one character even in
 * broken input. Append is its counterpart for writing, used by Encode.
 */
#include "engine/text/Utf8.h"

namespace zorvan::Utf8 {

// Needs `offset` below the text's size. Every failure moves on by one byte only, so a good
// character right after a broken lead byte is still found.
char32_t Next(std::string_view text, size_t& offset) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(offset);
    size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || offset + length > text.size()) {
        ++offset;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    // The lead byte gives the top bits and each continuation byte adds six: C3 A9 reads as (0x03
    // << 6) | 0x29 = 0xE9.
    char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
    for (size_t i = 1; i < length; ++i) {
        unsigned char next = byte(offset + i);
        if ((next & 0xC0) != 0x80) {
            ++offset;
            return U'\uFFFD';
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last plane are not characters.
    static constexpr char32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80, for example, decodes to 0, below the two-byte minimum of 0x80, and is refused.
    if (code < kMinimum[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
        ++offset;
        return U'\uFFFD';
    }
    offset += length;
    return code;
}

std::u32string Decode(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t offset = 0; offset < text.size();)
        out.push_back(Next(text, offset));
    return out;
}

void Append(std::string& out, char32_t code) {
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        code = U'\uFFFD';
    if (code < 0x80) {
        out.push_back(char(code));
    } else if (code < 0x800) {
        out.push_back(char(0xC0 | (code >> 6)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        // U+20AC comes out as E2 82 AC: its top 4 bits, then two groups of 6.
        out.push_back(char(0xE0 | (code >> 12)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    } else {
        out.push_back(char(0xF0 | (code >> 18)));
        out.push_back(char(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(char(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(char(0x80 | (code & 0x3F)));
    }
}

std::string Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t code : text)
        Append(out, code);
    return out;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t offset = 0; offset < text.size(); ++count)
        Next(text, offset);
    return count;
}

// The result is a view into the bytes of `text`, so it must not outlive them.
std::string_view Prefix(std::string_view text, size_t count) {
    size_t offset = 0;
    for (size_t i = 0; i < count && offset < text.size(); ++i)
        Next(text, offset);
    return text.substr(0, offset);
}

} // namespace zorvan::Utf8

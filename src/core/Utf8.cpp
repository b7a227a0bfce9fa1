/*
 * Walks UTF-8 text one character at a time. `Decode` is the only judge of what is well formed; the
 * counting, cutting and checking functions move an offset by the length it reports. `IsValid`
 * stops at its 0, while `CharBytes` and `Next` turn that 0 into a step of one byte, so their
 * callers' loops always advance. `Append` goes the other way, from code point to bytes.
 */
#include "core/Utf8.h"

namespace zorvan::Utf8 {
namespace {

// Decodes one well-formed sequence at `offset`; returns its length, or 0 when the bytes there are not one.
std::size_t Decode(std::string_view text, std::size_t offset, char32_t& code) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    // Callers make sure `offset` is below the size; otherwise this subtraction would wrap and
    // `byte(0)` would read past the end.
    const std::size_t left = text.size() - offset;
    const unsigned char lead = byte(0);
    std::size_t length;
    char32_t value;
    char32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up cannot start a character.
        return 0;
    }
    if (left < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: E3 81 82 starts at 0x3, grows to 0xC1 and ends at
        // 0x3042.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        // For example, C0 80 decodes to 0, below the two-byte minimum of 0x80.
        return 0;
    }
    code = value;
    return length;
}

} // namespace

std::size_t CharBytes(std::string_view text, std::size_t offset) {
    if (offset >= text.size()) {
        return 0;
    }
    char32_t code;
    std::size_t length = Decode(text, offset, code);
    return length == 0 ? 1 : length;
}

char32_t Next(std::string_view text, std::size_t& offset) {
    if (offset >= text.size()) {
        return 0;
    }
    char32_t code;
    std::size_t length = Decode(text, offset, code);
    if (length == 0) {
        offset += 1;
        return 0xFFFD;
    }
    offset += length;
    return code;
}

void Append(std::string& out, char32_t code) {
    // Replaced before the length is chosen, so a surrogate such as 0xD800 comes out as the three
    // bytes EF BF BD.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); offset += CharBytes(text, offset)) {
        ++count;
    }
    return count;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
    return Substring(text, 0, count);
}

std::string_view Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t offset = 0;
    // Stops at the end of the text, so a `start` beyond it leaves `offset` equal to the size,
    // which `substr` accepts and answers with an empty view.
    for (std::size_t i = 0; i < start && offset < text.size(); ++i) {
        offset += CharBytes(text, offset);
    }
    std::size_t end = offset;
    for (std::size_t i = 0; i < count && end < text.size(); ++i) {
        end += CharBytes(text, end);
    }
    // The result points into the caller's text and is valid only as long as that storage is.
    return text.substr(offset, end - offset);
}

bool IsValid(std::string_view text) {
    for (std::size_t offset = 0; offset < text.size();) {
        char32_t code;
        std::size_t length = Decode(text, offset, code);
        if (length == 0) {
            return false;
        }
        offset += length;
    }
    return true;
}

} // namespace zorvan::Utf8

/*
 * Converts a 128-bit value between bytes, words and hex text with the most significant part first
 * throughout. The bytes given to FromBytes therefore appear in the same order in ToHex, and
 * FromHex restores the same words.
 */
#include "core/Hash128.h"

namespace zorvan {

Hash128 Hash128::FromBytes(std::span<const std::uint8_t, 16> bytes) {
    Hash128 hash;
    for (std::size_t i = 0; i < 4; ++i) {
        // Bytes 01 02 03 04 give 0x01020304 whatever the byte order of the machine.
        hash.words[i] = (std::uint32_t(bytes[i * 4]) << 24) | (std::uint32_t(bytes[i * 4 + 1]) << 16) |
                        (std::uint32_t(bytes[i * 4 + 2]) << 8) | std::uint32_t(bytes[i * 4 + 3]);
    }
    return hash;
}

std::optional<Hash128> Hash128::FromHex(std::string_view text) {
    if (text.size() != 32) {
        return std::nullopt;
    }
    Hash128 hash;
    for (std::size_t i = 0; i < 32; ++i) {
        char c = text[i];
        std::uint32_t digit;
        if (c >= '0' && c <= '9') {
            digit = static_cast<std::uint32_t>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            digit = static_cast<std::uint32_t>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            digit = static_cast<std::uint32_t>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // Eight digits go to each word, and each shift makes room for the next.
        hash.words[i / 8] = (hash.words[i / 8] << 4) | digit;
    }
    return hash;
}

std::string Hash128::ToHex() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text(32, '0');
    for (std::size_t i = 0; i < 32; ++i) {
        // The shift falls from 28 for a word's first digit to 0 for its eighth.
        text[i] = digits[(words[i / 8] >> (28 - 4 * (i % 8))) & 0xF];
    }
    return text;
}

} // namespace zorvan

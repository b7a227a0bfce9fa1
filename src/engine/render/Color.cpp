/*
 * Converts colours between float channels, packed 0xRRGGBBAA values, bytes and text. `PackedRgba`
 * does the clamping and rounding, and `Bytes` only splits its result; `Parse` turns names and
 * digits alike into a packed value and hands that to `Hex`.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <utility>

namespace zorvan {
namespace {

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

// Each value ends in FF, which is full alpha. The array's size has to grow with the list.
constexpr std::array<std::pair<std::string_view, uint32_t>, 12> kNames{{
    {"black", 0x000000FF},
    {"white", 0xFFFFFFFF},
    {"red", 0xFF0000FF},
    {"green", 0x00FF00FF},
    {"blue", 0x0000FFFF},
    {"yellow", 0xFFFF00FF},
    {"orange", 0xFF8000FF},
    {"purple", 0xA020F0FF},
    {"cyan", 0x00FFFFFF},
    {"magenta", 0xFF00FFFF},
    {"grey", 0x808080FF},
    {"gray", 0x808080FF},
}};

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // `std::tolower` is undefined for negative values other than EOF, which a plain
               // char may hold, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    // A leading '#' rules out names: "#red" goes on to the digits and fails at its 'r'.
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    else
        for (const auto& [name, value] : kNames)
            if (EqualsIgnoreCase(name, text))
                return Hex(value);

    // An unknown name ends here or, if its length fits, at its first letter that is no hex digit,
    // as "pink" does.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;
    std::array<int, 8> digits{};
    for (size_t i = 0; i < text.size(); ++i) {
        auto d = HexDigit(text[i]);
        if (!d)
            return std::nullopt;
        digits[i] = *d;
    }
    uint32_t value = 0;
    if (text.size() <= 4) {
        // Short forms repeat each digit: #F80 is #FF8800.
        for (size_t i = 0; i < 4; ++i) {
            // A missing alpha counts as F, so opaque. Multiplying by 17 doubles the digit: 8 * 17
            // = 136 = 0x88.
            int d = i < text.size() ? digits[i] : 15;
            value = (value << 8) | uint32_t(d * 17);
        }
    } else {
        // Six digits are filled up with two Fs: FF8000 becomes 0xFF8000FF.
        for (size_t i = 0; i < 8; ++i)
            value = (value << 4) | uint32_t(i < text.size() ? digits[i] : 15);
    }
    return Hex(value);
}

uint32_t Color::PackedRgba() const {
    // Clamping keeps a channel above 1 from spilling into its neighbour's bits. Halves round up:
    // 0.5 gives 127.5, so 128.
    auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

glm::u8vec4 Color::Bytes() const {
    uint32_t p = PackedRgba();
    return {uint8_t(p >> 24), uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p)};
}

Color Color::FromBytes(glm::u8vec4 bytes) {
    return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

// `t` is not clamped; beyond 0..1 the channels run past the two ends.
Color Color::Lerp(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

} // namespace zorvan

#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvan {

/// A colour with straight (not premultiplied) alpha, each channel 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    /// From 0xRRGGBBAA.
    static constexpr Color Hex(uint32_t rgba) {
        return {float((rgba >> 24) & 0xFF) / 255.0f, float((rgba >> 16) & 0xFF) / 255.0f,
                float((rgba >> 8) & 0xFF) / 255.0f, float(rgba & 0xFF) / 255.0f};
    }

    /// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (the '#' may be left out) or a colour name such as "red",
    /// "white" or "orange", case-insensitive. Anything else gives nothing.
    static std::optional<Color> Parse(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    glm::vec4 Vec4() const { return {r, g, b, a}; }
    /// Channels rounded to bytes, clamped to 0..255: as 0xRRGGBBAA, and as four bytes red first.
    uint32_t PackedRgba() const;
    glm::u8vec4 Bytes() const;
    static Color FromBytes(glm::u8vec4 bytes);

    static Color Lerp(const Color& from, const Color& to, float t);
};

} // namespace zorvan

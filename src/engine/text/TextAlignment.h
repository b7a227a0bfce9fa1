#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvan {

enum class HorizontalAlignment : uint8_t { Left, Center, Right, Justified };

enum class VerticalAlignment : uint8_t {
    Top,
    /// The lines' full height centred in the box.
    Middle,
    Bottom,
    /// The first line's baseline on the box's middle.
    Baseline,
    /// The drawn glyphs' extent centred in the box.
    Midline,
    /// The first line's capitals centred on the box's middle.
    Capline,
};

struct TextAlignment {
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;

    /// By name: "TopLeft", "Top", "TopRight", "TopJustified", "Left", "Center", "Right", "Justified",
    /// "BottomLeft", "Bottom", "BottomRight", "BottomJustified", and the same with "Baseline", "Midline" and
    /// "Capline" in front ("MidlineLeft", "Midline", ...). Nothing for any other name.
    static std::optional<TextAlignment> Parse(std::string_view name);

    bool operator==(const TextAlignment&) const = default;
};

} // namespace zorvan

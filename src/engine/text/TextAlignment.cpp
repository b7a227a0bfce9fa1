#include "engine/text/TextAlignment.h"

#include <array>
#include <utility>

namespace zorvan {

std::optional<TextAlignment> TextAlignment::Parse(std::string_view name) {
    using H = HorizontalAlignment;
    using V = VerticalAlignment;
    // "Left", "Center", "Right" and "Justified" alone are the middle row, as are the names of the middle row.
    static constexpr std::array<std::pair<std::string_view, V>, 6> rows{{
        {"Top", V::Top},
        {"Bottom", V::Bottom},
        {"Baseline", V::Baseline},
        {"Midline", V::Midline},
        {"Capline", V::Capline},
        {"", V::Middle},
    }};
    static constexpr std::array<std::pair<std::string_view, H>, 4> columns{{
        {"Left", H::Left},
        {"Right", H::Right},
        {"Justified", H::Justified},
        {"Center", H::Center},
    }};
    for (const auto& [rowName, vertical] : rows) {
        if (!name.starts_with(rowName))
            continue;
        std::string_view rest = name.substr(rowName.size());
        if (rest.empty() && !rowName.empty())
            return TextAlignment{H::Center, vertical};
        for (const auto& [columnName, horizontal] : columns) {
            // A named row is centred by its bare name, so "TopCenter" is no alignment.
            if (rest == columnName && !(horizontal == H::Center && !rowName.empty()))
                return TextAlignment{horizontal, vertical};
        }
    }
    return std::nullopt;
}

} // namespace zorvan

#pragma once

#include "engine/render/Color.h"
#include "engine/scene/FieldCodec.h"

namespace zorvan {

/// A colour in a template: "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "white".
template <>
struct FieldCodec<Color> {
    static std::string Parse(std::string_view text, Color& out, BuildContext&) {
        if (auto colour = Color::Parse(TrimText(text))) {
            out = *colour;
            return {};
        }
        return "'" + std::string(text) + "' is not a colour";
    }
};

} // namespace zorvan

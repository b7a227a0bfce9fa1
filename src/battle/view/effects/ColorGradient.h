#pragma once

#include "engine/render/Color.h"
#include "engine/scene/FieldCodec.h"

#include <string>
#include <vector>

namespace zorvan {

/// Colours along 0..1, blended linearly between keys and held beyond the first and last.
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color;
    };
    std::vector<Key> keys;

    Color Evaluate(float t) const;
    /// Reads "0:#F01E23; 0.5:#FFAF3C; 1:#D7FFD2", keys in increasing time.
    static std::string Parse(std::string_view text, ColorGradient& out);
};

template <>
struct FieldCodec<ColorGradient> {
    static std::string Parse(std::string_view text, ColorGradient& out, BuildContext&) {
        return ColorGradient::Parse(text, out);
    }
};

} // namespace zorvan

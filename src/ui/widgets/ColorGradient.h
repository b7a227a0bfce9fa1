#pragma once

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Reflection.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// Colours along 0 to 1, blended linearly between keys; before the first key and after the last the end colour
/// holds. Without keys it is white. A template writes one as child records of keys, or as the text
/// "0:#F01E23; 0.5:#FFAF3C; 1:#D7FFD2".
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color{1, 1, 1, 1};
        static void Reflect(TypeBuilder<Key>& type);
    };
    /// In ascending time.
    std::vector<Key> keys;

    Color Evaluate(float time) const;
    /// Reads the text form, keys in increasing time; "" or what was wrong.
    static std::string Parse(std::string_view text, ColorGradient& out);

    static void Reflect(TypeBuilder<ColorGradient>& type);
};

template <>
struct FieldCodec<ColorGradient> {
    static std::string Parse(std::string_view text, ColorGradient& out, BuildContext&) {
        return ColorGradient::Parse(text, out);
    }
};

} // namespace zorvan

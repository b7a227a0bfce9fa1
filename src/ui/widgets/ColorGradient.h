#pragma once

#include "engine/render/Color.h"
#include "engine/render/ColorField.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

/// Colours along 0 to 1, blended linearly between keys; before the first key and after the last the end colour
/// holds. Without keys it is white.
struct ColorGradient {
    struct Key {
        float time = 0;
        Color color{1, 1, 1, 1};
        static void Reflect(TypeBuilder<Key>& type);
    };
    /// In ascending time.
    std::vector<Key> keys;

    Color Evaluate(float time) const;

    static void Reflect(TypeBuilder<ColorGradient>& type);
};

} // namespace zorvan

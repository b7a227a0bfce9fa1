#include "ui/widgets/ColorGradient.h"

namespace zorvan {

void ColorGradient::Key::Reflect(TypeBuilder<Key>& type) {
    type.Field("time", &Key::time).Field("color", &Key::color);
}

void ColorGradient::Reflect(TypeBuilder<ColorGradient>& type) {
    type.Field("keys", &ColorGradient::keys);
}

Color ColorGradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color{1, 1, 1, 1};
    }
    if (time <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        if (time <= to.time) {
            float span = to.time - from.time;
            float t = span > 0 ? (time - from.time) / span : 1.0f;
            return Color{from.color.r + (to.color.r - from.color.r) * t, from.color.g + (to.color.g - from.color.g) * t,
                         from.color.b + (to.color.b - from.color.b) * t,
                         from.color.a + (to.color.a - from.color.a) * t};
        }
    }
    return keys.back().color;
}

} // namespace zorvan

/*
 * Holds colour keys sorted by time, blends between them and reads them from text. Evaluate relies
 * on the ascending order, which Parse enforces; keys filled in any other way must keep it
 * themselves.
 */
#include "ui/widgets/ColorGradient.h"

#include <charconv>
#include <optional>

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
    // From here on the time lies past the first key, so the loop can start with the pair of keys 0
    // and 1.
    if (time <= keys.front().time) {
        return keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // The first key at or after the time ends the segment. With keys at 0 and 0.5, time 0.25
        // gives t = 0.5, an even mix. Two keys at the same time make a hard step: exactly there
        // the earlier colour holds, and just after it blending starts from the later one.
        if (time <= to.time) {
            float span = to.time - from.time;
            // Guards the division when both keys share a time; the later colour is then taken.
            float t = span > 0 ? (time - from.time) / span : 1.0f;
            return Color{from.color.r + (to.color.r - from.color.r) * t, from.color.g + (to.color.g - from.color.g) * t,
                         from.color.b + (to.color.b - from.color.b) * t,
                         from.color.a + (to.color.a - from.color.a) * t};
        }
    }
    return keys.back().color;
}

std::string ColorGradient::Parse(std::string_view text, ColorGradient& out) {
    // Keys are gathered here and moved to the output only at the end, so a failed parse leaves the
    // caller's gradient unchanged.
    ColorGradient made;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        std::string_view part = TrimText(text.substr(start, end == std::string_view::npos ? end : end - start));
        // Empty parts are skipped, so a trailing semicolon is accepted, and an empty text succeeds
        // with no keys.
        if (!part.empty()) {
            size_t colon = part.find(':');
            if (colon == std::string_view::npos) {
                return "'" + std::string(part) + "' is no time:colour key";
            }
            Key key;
            std::string_view time = TrimText(part.substr(0, colon));
            auto parsed = std::from_chars(time.data(), time.data() + time.size(), key.time);
            // The number has to use up the whole token: \"0.5x\" parses as 0.5 but stops before
            // the x and is refused.
            if (parsed.ec != std::errc() || parsed.ptr != time.data() + time.size()) {
                return "'" + std::string(time) + "' is no time";
            }
            std::optional<Color> color = Color::Parse(TrimText(part.substr(colon + 1)));
            if (!color) {
                return "'" + std::string(part.substr(colon + 1)) + "' is not a colour";
            }
            key.color = *color;
            // Equal times pass, which allows the hard step in Evaluate. The range 0 to 1 is not
            // checked.
            if (!made.keys.empty() && key.time < made.keys.back().time) {
                return "gradient keys must come in increasing time";
            }
            made.keys.push_back(key);
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    out = std::move(made);
    return {};
}

} // namespace zorvan

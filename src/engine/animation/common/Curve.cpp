/*
 * Evaluates keyed cubic curves and parses them from text. Parse collects every key first and
 * replaces the output only once the whole text has passed, so a failed parse leaves the old curve
 * intact. Evaluate relies on the time order that Parse enforces.
 */
#include "engine/animation/common/Curve.h"

#include <cmath>
#include <limits>
#include <optional>

namespace zorvan {

float Curve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    size_t next = 1;
    while (next < keys.size() && keys[next].time < time) {
        ++next;
    }
    // The search stops at the first key not earlier than `time`, so `a` lies before it and `b` at
    // or after it.
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    float span = b.time - a.time;
    if (span <= 0) {
        return b.value;
    }
    // An infinite slope on either side makes the segment a step; put into the polynomial below, it
    // would not give a finite value.
    if (std::isinf(a.outSlope) || std::isinf(b.inSlope)) {
        return a.value;
    }
    float t = (time - a.time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor `span`. With flat
    // slopes, keys (0, 0) and (2, 10) give 5 at time 1.
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

std::string Curve::Parse(std::string_view text, Curve& out) {
    struct Raw {
        Key key;
        bool slopes = false;
    };
    std::vector<Raw> raw;
    std::string_view rest = text;
    while (!TrimText(rest).empty()) {
        size_t end = rest.find(';');
        std::string_view item = TrimText(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        if (item.empty()) {
            continue;
        }
        float numbers[4] = {0, 0, 0, 0};
        int count = 0;
        std::string_view part = item;
        while (true) {
            size_t comma = part.find(',');
            std::string_view number = TrimText(part.substr(0, comma));
            if (count == 4) {
                return "a key of '" + std::string(text) + "' has more than four numbers";
            }
            double value = 0;
            if (number == "inf" || number == "-inf") {
                value = std::numeric_limits<double>::infinity();
            } else if (auto error = ParseNumber(number, value); !error.empty()) {
                return error;
            }
            numbers[count++] = static_cast<float>(value);
            if (comma == std::string_view::npos) {
                break;
            }
            part = part.substr(comma + 1);
        }
        if (count != 2 && count != 4) {
            return "a key of '" + std::string(text) + "' needs time,value or time,value,inSlope,outSlope";
        }
        // Equal times pass; only a step backwards is refused.
        if (!raw.empty() && numbers[0] < raw.back().key.time) {
            return "the keys of '" + std::string(text) + "' are not in time order";
        }
        raw.push_back({{numbers[0], numbers[1], numbers[2], numbers[3]}, count == 4});
    }
    out.keys.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        Key key = raw[i].key;
        // Needs the neighbours' values, so it waits until all keys are read. For "0,0; 1,4; 2,2"
        // the middle slope is (2 - 0) / (2 - 0) = 1. An end key stands in for its missing
        // neighbour, giving 4 and -2 here; a lone key gets 0.
        if (!raw[i].slopes) {
            const Key& before = raw[i > 0 ? i - 1 : i].key;
            const Key& after = raw[i + 1 < raw.size() ? i + 1 : i].key;
            float span = after.time - before.time;
            float slope = span > 0 ? (after.value - before.value) / span : 0;
            key.inSlope = slope;
            key.outSlope = slope;
        }
        out.keys.push_back(key);
    }
    return {};
}

} // namespace zorvan

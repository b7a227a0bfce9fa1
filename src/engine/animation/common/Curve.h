#pragma once

#include "engine/scene/FieldCodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace zorvan {

/// A value over time drawn by an artist: keys with a time, a value and the slopes on either side, joined by cubic
/// Hermite segments. Before the first key and after the last one the curve stays at their values. A slope of
/// infinity holds the value of the key until the next key (a step).
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    std::vector<Key> keys;

    Curve() = default;
    explicit Curve(std::vector<Key> keys) : keys(std::move(keys)) {}

    bool Empty() const { return keys.empty(); }
    float Evaluate(float time) const;
    /// Time of the last key, 0 for an empty curve.
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

    /// Reads "time,value; time,value,inSlope,outSlope; ...". Keys must come in increasing time. Where the slopes are
    /// left out, they follow the neighbouring keys (the slope between the key before and the key after).
    static std::string Parse(std::string_view text, Curve& out);
};

template <>
struct FieldCodec<Curve> {
    static std::string Parse(std::string_view text, Curve& out, BuildContext&) { return Curve::Parse(text, out); }
};

} // namespace zorvan

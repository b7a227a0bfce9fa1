/*
 * Turns asset text into fixed-point numbers and vectors. Each codec returns an empty string on
 * success and an error message otherwise. The vector codecs split at commas and hand each part to
 * the scalar codec, which trims it.
 */
#pragma once

#include "core/FixedPoint.h"
#include "core/FixedVector.h"
#include "engine/scene/FieldCodec.h"

#include <string>

namespace zorvan {

/// Decimals in data assets stay text until they become fixed point, so "0.1" is exactly one tenth.
template <>
struct FieldCodec<FixedPoint> {
    static std::string Parse(std::string_view text, FixedPoint& out, BuildContext&) {
        std::optional<FixedPoint> value = FixedPoint::Parse(TrimText(text));
        if (!value) {
            return "'" + std::string(text) + "' is no decimal number";
        }
        // Reached only after a successful parse, so bad text leaves `out` as it was.
        out = *value;
        return {};
    }
};

/// Two decimals, "x, y".
template <>
struct FieldCodec<FixedVector2> {
    // Splits at the first comma only; whatever follows it goes whole to the scalar codec. If `y`
    // fails, `x` has already been written.
    static std::string Parse(std::string_view text, FixedVector2& out, BuildContext& context) {
        std::string_view rest = text;
        size_t comma = rest.find(',');
        if (comma == std::string_view::npos) {
            return "'" + std::string(text) + "' is no pair of decimals";
        }
        if (auto error = FieldCodec<FixedPoint>::Parse(rest.substr(0, comma), out.x, context); !error.empty()) {
            return error;
        }
        return FieldCodec<FixedPoint>::Parse(rest.substr(comma + 1), out.y, context);
    }
};

/// Three decimals, "x, y, z".
template <>
struct FieldCodec<FixedVector> {
    static std::string Parse(std::string_view text, FixedVector& out, BuildContext& context) {
        size_t first = text.find(',');
        size_t second = first == std::string_view::npos ? first : text.find(',', first + 1);
        if (second == std::string_view::npos) {
            return "'" + std::string(text) + "' is no triple of decimals";
        }
        if (auto error = FieldCodec<FixedPoint>::Parse(text.substr(0, first), out.x, context); !error.empty()) {
            return error;
        }
        // The length leaves out both commas: in "1, 2, 3" they sit at 1 and 4, so two characters,
        // " 2", are taken and trimmed later.
        if (auto error = FieldCodec<FixedPoint>::Parse(text.substr(first + 1, second - first - 1), out.y, context);
            !error.empty()) {
            return error;
        }
        return FieldCodec<FixedPoint>::Parse(text.substr(second + 1), out.z, context);
    }
};

} // namespace zorvan

#pragma once

#include "core/FixedPoint.h"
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
        out = *value;
        return {};
    }
};

} // namespace zorvan

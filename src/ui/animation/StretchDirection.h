#pragma once

#include "core/EnumNames.h"
#include "engine/scene/FieldCodec.h"

#include <cstdint>

namespace zorvan {

/// How a rect grows or shrinks, and which of its edges stay in place (none for the centred ones). An edge stays
/// because the anchored position moves by half the change of size, which holds for a rect pivoted at its centre.
ZORVAN_ENUM(eStretchDirection, int32_t, TopToBottom = 0, BottomToTop = 1, LeftToRight = 2, RightToLeft = 3,
            CenterStretch = 4, VerticalStretch = 5, HorizontalStretch = 6, LeftTopToRightBottom = 7,
            RightBottomToLeftTop = 8, LeftBottomToRightTop = 9, RightTopToLeftBottom = 10);

template <>
struct EnumText<eStretchDirection> {
    static std::optional<eStretchDirection> Parse(std::string_view text) {
        return EnumFromName<eStretchDirection>(text);
    }
};

} // namespace zorvan

#pragma once

#include <cstdint>

namespace zorvan {

enum class ShipType : int32_t {
    None = 0,
    DD = 1,
    CL = 2,
    CA = 3,
    BC = 4,
    BB = 5,
    CV = 6,
};

/// A set of ship types: the flag of a type is 1 shifted left by its value.
enum class ShipTypeFlag : int32_t {
    None = 0,
    DD = 2,
    CL = 4,
    CA = 8,
    BC = 16,
    BB = 32,
    CV = 64,
    All = 126,
};

} // namespace zorvan

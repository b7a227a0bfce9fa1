#pragma once

#include <cstdint>

namespace zorvan {

/// Whether `mask` holds every bit of `bit`; a mask of 0 holds nothing, and neither does a bit of 0.
template <typename M, typename B>
bool HoldsBits(M mask, B bit) {
    auto b = static_cast<int64_t>(bit);
    return b != 0 && (static_cast<int64_t>(mask) & b) == b;
}

} // namespace zorvan

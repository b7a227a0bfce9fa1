#pragma once

#include "core/EnumNames.h"

#include <cstdint>

namespace zorvan {

ZORVAN_ENUM(UnitSide, int32_t, Player = 1, Enemy = 2);

/// How a unit stands to another; filters test it against a mask with a bitwise and.
ZORVAN_ENUM(Relation, int32_t, None = 0, Self = 1, Teammate = 2, Coop = 4, Enemy = 8, SameTeam = 3, SameSide = 7);

constexpr Relation operator&(Relation a, Relation b) {
    return static_cast<Relation>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr Relation operator|(Relation a, Relation b) {
    return static_cast<Relation>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool Any(Relation value) {
    return value != Relation::None;
}

} // namespace zorvan

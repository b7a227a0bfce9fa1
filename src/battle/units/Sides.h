#pragma once

#include "battle/units/UnitSide.h"
#include "core/FixedVector.h"

#include <optional>
#include <type_traits>

namespace zorvan {

// Side-relative geometry. Values are written for the player (+x ahead) and mirrored in x for the enemy side; z is
// never mirrored. `Pick` treats any side but `Player` as the enemy; `Norm` mirrors only for `Enemy`.

template <typename T>
T Pick(UnitSide side, T playerItem, T enemyItem) {
    return side == UnitSide::Player ? playerItem : enemyItem;
}

/// Calls only the chosen factory.
template <typename P, typename E>
    requires std::is_invocable_v<P> && std::is_invocable_v<E>
auto PickBy(UnitSide side, P playerFactory, E enemyFactory) {
    return side == UnitSide::Player ? playerFactory() : enemyFactory();
}

inline UnitSide Opposite(UnitSide side) {
    return side == UnitSide::Player ? UnitSide::Enemy : UnitSide::Player;
}

inline int Forward(UnitSide side) {
    return side == UnitSide::Player ? 1 : -1;
}
inline FixedPoint Forward(UnitSide side, FixedPoint length) {
    return side == UnitSide::Player ? length : -length;
}
inline int Back(UnitSide side) {
    return side == UnitSide::Player ? -1 : 1;
}
inline FixedPoint Back(UnitSide side, FixedPoint length) {
    return side == UnitSide::Player ? -length : length;
}
inline FixedVector ForwardVector(UnitSide side, FixedPoint length = 1) {
    return {Forward(side, length), 0, 0};
}
inline FixedVector BackVector(UnitSide side, FixedPoint length = 1) {
    return {Back(side, length), 0, 0};
}

inline FixedPoint Norm(UnitSide side, FixedPoint value) {
    return side == UnitSide::Enemy ? -value : value;
}
inline FixedVector Norm(UnitSide side, FixedVector value) {
    return side == UnitSide::Enemy ? FixedVector(-value.x, value.y, value.z) : value;
}

} // namespace zorvan

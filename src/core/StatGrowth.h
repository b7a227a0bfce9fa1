#pragma once

#include "core/FixedPoint.h"

#include <cmath>
#include <cstdint>

/// The arithmetic of a unit's figures that the client and the server must agree on to the last bit.
namespace zorvan::StatGrowth {

/// The value between `min` and `max` at `millionths` of the way (a growth row's value).
inline int32_t Between(int32_t min, int32_t max, int32_t millionths) {
    FixedPoint t = FixedPoint(millionths) / FixedPoint(1000000);
    return FixedPoint::Lerp(FixedPoint(min), FixedPoint(max), t).ToInt();
}

/// A piece of equipment's figure at `level`: a tenth of the way from `min` to `max` per level.
inline int32_t PieceAt(int32_t min, int32_t max, int32_t level) {
    FixedPoint t = FixedPoint(level) * FixedPoint::Tenth;
    return FixedPoint::Lerp(FixedPoint(min), FixedPoint(max), t).ToInt();
}

/// `base` raised by one percent for every 20 love points, rounded up. Single precision on purpose, each step
/// rounded on its own, so that every device gets the same bits.
inline int32_t WithLoveBonus(int32_t base, int32_t loveIndex) {
    float steps = static_cast<float>(loveIndex / 20);
    float factor = steps / 100.0f;
    factor = factor + 1.0f;
    float bonus = static_cast<float>(base) * factor;
    return static_cast<int32_t>(std::ceil(bonus));
}

} // namespace zorvan::StatGrowth

#pragma once

#include "core/FixedPoint.h"

namespace zorvan {

/// Functions of fixed-point numbers, in integer arithmetic only, so that every device gets the same bits.
/// Errors are in steps of 2^-32 against the exact function of the exact input.
struct FixedMath {
    /// floor(sqrt(n)) of a 128-bit integer; exact.
    static uint64_t IntegerSqrt(UInt128 n);

    /// The square root rounded down: 0 <= sqrt(x) - Sqrt(x) < 1 step. 0 for x <= 0.
    static FixedPoint Sqrt(FixedPoint x);

    /// Table sine and cosine of an angle in radians: 4096 entries a quarter turn, linear in between. Error at most
    /// 82 steps (1.9e-8), of which 79 are the interpolation; exact at 0. The result never leaves [-1, 1],
    /// Sin(-x) = -Sin(x) and Cos(-x) = Cos(x) exactly. Any angle in the range is reduced correctly.
    static FixedPoint Sin(FixedPoint radians);
    static FixedPoint Cos(FixedPoint radians);

    /// The angle of (x, y) in radians, in (-pi, pi]: within 0.51 steps of the exact angle, that is the nearest step
    /// unless the angle lies within 0.01 step of a tie. Atan2(0, 0) is 0; Atan2(0, x < 0) is `FixedPoint::Pi`;
    /// Atan2(-y, x) = -Atan2(y, x) exactly.
    static FixedPoint Atan2(FixedPoint y, FixedPoint x);

    /// `target` when it is at most `maxDelta` away, else `current` moved by `maxDelta` towards it; `current` when
    /// `maxDelta` is 0 or less. Exact.
    static FixedPoint MoveTowards(FixedPoint current, FixedPoint target, FixedPoint maxDelta);
};

} // namespace zorvan

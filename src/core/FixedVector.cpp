/*
 * Computes lengths, unit vectors and bounded steps in integers, widening to 128 bits so that
 * squares and products of raw values don't overflow. The three geometric methods share one path:
 * take component magnitudes, sum their squares, then take an integer root. Normalized and
 * MoveTowards then divide by that root with rounding and put the signs back. The two formatters
 * write vectors as bracketed component lists.
 */
#include "core/FixedVector.h"

#include "core/FixedMath.h"

#include <array>
#include <bit>

namespace zorvan {

namespace {

uint64_t Magnitude(int64_t raw) {
    // Negating in unsigned arithmetic also covers the lowest int64_t, whose magnitude 2^63 has no
    // signed counterpart.
    return raw < 0 ? uint64_t{0} - uint64_t(raw) : uint64_t(raw);
}

UInt128 SumOfSquares(const std::array<uint64_t, 3>& magnitudes) {
    // Each square is at most 2^126, so three of them still fit.
    UInt128 sum = 0;
    for (uint64_t m : magnitudes) {
        sum += UInt128(m) * m;
    }
    return sum;
}

// |numerator| / denominator rounded half away from zero, with the sign of `numerator`.
Int128 RoundedQuotient(Int128 numerator, UInt128 denominator) {
    UInt128 magnitude = numerator < 0 ? UInt128(0) - UInt128(numerator) : UInt128(numerator);
    UInt128 quotient = magnitude / denominator;
    UInt128 remainder = magnitude % denominator;
    // The same test as 2 * remainder >= denominator, but without a doubling that could overflow.
    // For 7 / 2 the quotient is 3 and the remainder 1, and 1 >= 2 - 1 rounds up to 4; -7 / 2 gives
    // -4. The denominator must not be zero.
    if (remainder >= denominator - remainder) {
        quotient += 1;
    }
    return numerator < 0 ? -Int128(quotient) : Int128(quotient);
}

FixedPoint Saturated(Int128 raw) {
    return raw > Int128(FixedPoint::MaxValue.raw)   ? FixedPoint::MaxValue
           : raw < Int128(FixedPoint::MinValue.raw) ? FixedPoint::MinValue
                                                    : FixedPoint::FromRaw(static_cast<int64_t>(raw));
}

} // namespace

FixedPoint FixedVector::Length() const {
    // The root of summed raw squares is itself a raw value, so no rescaling follows: raws 3, 4, 0
    // give 5. Three extreme components give about 1.73 * 2^63, which fits uint64_t but not
    // int64_t, hence the clamp.
    uint64_t root = FixedMath::IntegerSqrt(SumOfSquares({Magnitude(x.raw), Magnitude(y.raw), Magnitude(z.raw)}));
    return Saturated(Int128(root));
}

FixedVector FixedVector::Normalized() const {
    std::array<int64_t, 3> raws{x.raw, y.raw, z.raw};
    std::array<uint64_t, 3> magnitudes{Magnitude(x.raw), Magnitude(y.raw), Magnitude(z.raw)};
    uint64_t largest = std::max({magnitudes[0], magnitudes[1], magnitudes[2]});
    // Without this exit the division by the length below would divide by zero.
    if (largest == 0) {
        return Zero;
    }
    // Bring the largest component to [2^61, 2^62): the root then carries 61 bits whatever the length, and the
    // squares stay within 128 bits. Only components of 2^30 and more lose low bits.
    int bits = 64 - std::countl_zero(largest);
    for (uint64_t& m : magnitudes) {
        // One shift for all three keeps the direction. With a largest raw of 5, bits is 3 and
        // everything moves left by 59; a magnitude of 2^63 has 64 bits and moves right by 2.
        m = bits <= 62 ? m << (62 - bits) : m >> (bits - 62);
    }
    UInt128 length = FixedMath::IntegerSqrt(SumOfSquares(magnitudes));
    std::array<FixedPoint, 3> unit;
    for (size_t i = 0; i < 3; ++i) {
        // Shifting by 32 turns the ratio into a raw value, where one is 2^32. The magnitude is
        // below 2^62, so the result stays below 2^94 and can take the sign, which comes from
        // `raws`.
        Int128 scaled = Int128(UInt128(magnitudes[i]) << 32);
        unit[i] = FixedPoint::FromRaw(static_cast<int64_t>(RoundedQuotient(raws[i] < 0 ? -scaled : scaled, length)));
    }
    return {unit[0], unit[1], unit[2]};
}

FixedVector FixedVector::MoveTowards(FixedVector current, FixedVector target, FixedPoint maxDelta) {
    if (current == target) {
        return target;
    }
    if (maxDelta.raw <= 0) {
        return current;
    }
    FixedVector offset = target - current;
    std::array<int64_t, 3> raws{offset.x.raw, offset.y.raw, offset.z.raw};
    uint64_t distance =
        FixedMath::IntegerSqrt(SumOfSquares({Magnitude(raws[0]), Magnitude(raws[1]), Magnitude(raws[2])}));
    // This also settles a distance of 0, so the divisor below is never zero. The cast is valid
    // because maxDelta is positive here.
    if (distance <= uint64_t(maxDelta.raw)) {
        return target;
    }
    // offset * maxDelta / distance: |offset| <= distance < 2^64 and maxDelta < distance keep the product in range.
    std::array<FixedPoint, 3> moved;
    std::array<FixedPoint, 3> from{current.x, current.y, current.z};
    for (size_t i = 0; i < 3; ++i) {
        // Multiplying before dividing keeps the precision. A raw offset of (30, 0, 40) has
        // distance 50, so a maxDelta of 10 gives steps of 6, 0 and 8.
        Int128 step = RoundedQuotient(Int128(raws[i]) * maxDelta.raw, distance);
        moved[i] = from[i] + FixedPoint::FromRaw(static_cast<int64_t>(step));
    }
    return {moved[0], moved[1], moved[2]};
}

} // namespace zorvan

fmt::format_context::iterator fmt::formatter<zorvan::FixedVector>::format(const zorvan::FixedVector& v,
                                                                          format_context& context) const {
    return fmt::format_to(context.out(), "({}, {}, {})", v.x, v.y, v.z);
}

fmt::format_context::iterator fmt::formatter<zorvan::FixedVector2>::format(const zorvan::FixedVector2& v,
                                                                           format_context& context) const {
    return fmt::format_to(context.out(), "({}, {})", v.x, v.y);
}

#include "core/FixedMath.h"

#include <array>
#include <bit>

namespace zorvan {

namespace {

// Angles below are held with 62 fraction bits, rounded to nearest.
constexpr Int128 QuarterPi62 = 3'622'009'729'038'561'421;
constexpr Int128 HalfPi62 = 7'244'019'458'077'122'842;
constexpr Int128 Pi62 = Int128(14'488'038'916'154'245'685ull);
constexpr int64_t One62 = int64_t{1} << 62;
// tan(pi / 8) = sqrt(2) - 1, rounded down.
constexpr int64_t TanEighthPi62 = 1'910'222'894'239'003'202;
// 2^64 / (2 pi), rounded: turns a magnitude in steps into a phase of 2^64 a turn.
constexpr uint64_t TurnsPerRadian = 2'935'890'503'282'001'226ull;

constexpr int TableBits = 12;
constexpr int TableSize = 1 << TableBits;

// sin(k pi / 2 / 4096) for k = 0..4096 in steps of 2^-32, from the Taylor series in 62-bit fixed point.
std::array<int64_t, TableSize + 1> BuildSineTable() {
    std::array<int64_t, TableSize + 1> table{};
    for (int k = 0; k <= TableSize; ++k) {
        Int128 angle = HalfPi62 * k / TableSize;
        Int128 square = (angle * angle) >> 62;
        Int128 term = angle;
        Int128 sum = angle;
        for (int n = 1; term != 0; ++n) {
            term = -((term * square) >> 62) / (2 * n * (2 * n + 1));
            sum += term;
        }
        table[static_cast<size_t>(k)] = static_cast<int64_t>((sum + (Int128(1) << 29)) >> 30);
    }
    return table;
}

const std::array<int64_t, TableSize + 1>& SineTable() {
    static const std::array<int64_t, TableSize + 1> table = BuildSineTable();
    return table;
}

// Sine of a phase that runs through a whole turn from 0 to 2^64.
int64_t SineOfPhase(uint64_t phase) {
    const auto& table = SineTable();
    uint64_t quadrant = phase >> 62;
    uint64_t offset = phase & (uint64_t(One62) - 1);
    if (quadrant & 1) {
        offset = uint64_t(One62) - offset;
    }
    uint64_t index = offset >> (62 - TableBits);
    int64_t value = table[TableSize];
    if (index < TableSize) {
        int64_t low = table[index];
        int64_t high = table[index + 1];
        auto fraction = static_cast<int64_t>((offset >> (32 - TableBits)) & ((uint64_t{1} << 30) - 1));
        value = low + (((high - low) * fraction + (int64_t{1} << 29)) >> 30);
    }
    return (quadrant & 2) ? -value : value;
}

uint64_t Magnitude(int64_t raw) {
    return raw < 0 ? uint64_t{0} - uint64_t(raw) : uint64_t(raw);
}

uint64_t PhaseOf(uint64_t magnitude) {
    return static_cast<uint64_t>((UInt128(magnitude) * TurnsPerRadian) >> 32);
}

// atan(t) for |t| <= 0.42 in 62-bit fixed point, by its series; t^2 <= 0.18 gives 2.5 bits a term. The series
// runs on |t|, since atan is odd and a floored negative power would never reach 0.
Int128 AtanSeries(Int128 t) {
    Int128 magnitude = t < 0 ? -t : t;
    Int128 square = (magnitude * magnitude) >> 62;
    Int128 power = magnitude;
    Int128 sum = 0;
    for (int n = 0; power != 0; ++n) {
        Int128 term = power / (2 * n + 1);
        sum += (n & 1) ? -term : term;
        power = (power * square) >> 62;
    }
    return t < 0 ? -sum : sum;
}

} // namespace

uint64_t FixedMath::IntegerSqrt(UInt128 n) {
    if (n == 0) {
        return 0;
    }
    auto high = static_cast<uint64_t>(n >> 64);
    int bits = high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<uint64_t>(n));
    // Newton's method from above falls monotonically onto the floor of the root.
    UInt128 x = UInt128(1) << ((bits + 1) / 2);
    while (true) {
        UInt128 next = (x + n / x) / 2;
        if (next >= x) {
            return static_cast<uint64_t>(x);
        }
        x = next;
    }
}

FixedPoint FixedMath::Sqrt(FixedPoint x) {
    if (x.raw <= 0) {
        return FixedPoint::Zero;
    }
    return FixedPoint::FromRaw(static_cast<int64_t>(IntegerSqrt(UInt128(x.raw) << 32)));
}

FixedPoint FixedMath::Sin(FixedPoint radians) {
    int64_t value = SineOfPhase(PhaseOf(Magnitude(radians.raw)));
    return FixedPoint::FromRaw(radians.raw < 0 ? -value : value);
}

FixedPoint FixedMath::Cos(FixedPoint radians) {
    return FixedPoint::FromRaw(SineOfPhase(PhaseOf(Magnitude(radians.raw)) + (uint64_t{1} << 62)));
}

FixedPoint FixedMath::Atan2(FixedPoint y, FixedPoint x) {
    uint64_t ax = Magnitude(x.raw);
    uint64_t ay = Magnitude(y.raw);
    if (ax == 0 && ay == 0) {
        return FixedPoint::Zero;
    }
    bool steep = ay > ax;
    uint64_t numerator = steep ? ax : ay;
    uint64_t denominator = steep ? ay : ax;
    auto ratio = static_cast<int64_t>((UInt128(numerator) << 62) / denominator);
    Int128 angle = 0;
    if (ratio > TanEighthPi62) {
        // atan(r) = pi / 4 + atan((r - 1) / (r + 1)) keeps the series argument small.
        Int128 t = -((Int128(One62 - ratio) << 62) / (Int128(One62) + ratio));
        angle = QuarterPi62 + AtanSeries(t);
    } else {
        angle = AtanSeries(ratio);
    }
    if (steep) {
        angle = HalfPi62 - angle;
    }
    if (x.raw < 0) {
        angle = Pi62 - angle;
    }
    auto raw = static_cast<int64_t>((angle + (Int128(1) << 29)) >> 30);
    return FixedPoint::FromRaw(y.raw < 0 ? -raw : raw);
}

FixedPoint FixedMath::MoveTowards(FixedPoint current, FixedPoint target, FixedPoint maxDelta) {
    if (maxDelta.raw <= 0) {
        return current;
    }
    Int128 distance = Int128(target.raw) - current.raw;
    if ((distance < 0 ? -distance : distance) <= maxDelta.raw) {
        return target;
    }
    return distance > 0 ? current + maxDelta : current - maxDelta;
}

} // namespace zorvan

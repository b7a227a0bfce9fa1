#pragma once

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace zorvan {

using Int128 = __int128;
using UInt128 = unsigned __int128;

/// A signed 32.32 fixed-point number: `raw` is the value times 2^32 in a signed 64-bit integer, so the range is
/// [-2^31, 2^31 - 2^-32] in steps of 2^-32. Every device computes the same bits for the same operations.
///
/// Rounding:
///   a + b, a - b   exact.
///   a * b          floor(a * b) of the exact 128-bit product, towards negative infinity.
///   a / b          the exact quotient rounded to the nearest step, halves away from zero. 1 / 10 is raw 429,496,730.
///   ToInt          floor (the upper 32 bits of `raw`).
///
/// Overflow saturates: a result beyond the range becomes `MaxValue` or `MinValue`, whichever lies on the side of
/// the true result, so a huge damage never turns into a heal. Division by zero gives `MaxValue` for a positive
/// dividend, `MinValue` for a negative one and 0 for 0 / 0. Nothing here traps or invokes undefined behaviour.
class FixedPoint {
public:
    int64_t raw = 0;

    constexpr FixedPoint() = default;
    constexpr FixedPoint(int32_t n) : raw(int64_t{n} * (int64_t{1} << 32)) {}
    // Floats and 64-bit integers must be converted on purpose: FromFloat, FromDouble, FromRaw.
    template <typename T>
        requires(std::floating_point<T> || (std::integral<T> && sizeof(T) > 4) ||
                 (std::unsigned_integral<T> && sizeof(T) == 4) || std::same_as<T, bool>)
    FixedPoint(T) = delete;

    static constexpr FixedPoint FromRaw(int64_t raw) {
        FixedPoint f;
        f.raw = raw;
        return f;
    }

    /// value x 2^32 truncated towards zero, from the exact value of `value`; saturates outside the range, NaN is 0.
    /// For a float this equals the product value x 2^32 taken in single precision and truncated.
    static FixedPoint FromDouble(double value);
    static FixedPoint FromFloat(float value);

    /// A decimal such as "-12.375" or "0.1": optional sign, digits, optional point and digits (at least one digit).
    /// The exact decimal value is rounded to the nearest step, halves away from zero, so "0.1" equals 1 / 10.
    /// Anything else, or a value outside the range, gives none.
    static std::optional<FixedPoint> Parse(std::string_view text);

    /// The exact decimal value, without trailing zeros: "0.5", "-3", "0.1000000000931322574615478515625".
    std::string ToString() const;

    /// Nearest float or double of the value, for views only.
    float ToFloat() const { return static_cast<float>(raw) * 0x1p-32f; }
    double ToDouble() const { return static_cast<double>(raw) * 0x1p-32; }

    /// floor(value); always fits.
    constexpr int32_t ToInt() const { return static_cast<int32_t>(raw >> 32); }
    constexpr FixedPoint Floor() const { return FromRaw(raw & ~int64_t{0xFFFFFFFF}); }
    /// Saturates to the largest whole number, 2^31 - 1, above it.
    constexpr FixedPoint Ceiling() const {
        if (raw > MaxWholeRaw) {
            return FromRaw(MaxWholeRaw);
        }
        return FromRaw((raw + int64_t{0xFFFFFFFF}) & ~int64_t{0xFFFFFFFF});
    }
    /// floor(value + 1/2): halves go up, 2.5 to 3 and -2.5 to -2. Saturates like `Ceiling`.
    constexpr FixedPoint Round() const {
        if (raw >= MaxWholeRaw) {
            return FromRaw(MaxWholeRaw);
        }
        return FromRaw((raw + (int64_t{1} << 31)) & ~int64_t{0xFFFFFFFF});
    }
    constexpr int32_t CeilToInt() const { return Ceiling().ToInt(); }
    constexpr int32_t RoundToInt() const { return Round().ToInt(); }
    /// -1, 0 or 1.
    constexpr int Sign() const { return (raw > 0) - (raw < 0); }

    /// A stable 64-bit hash of `raw`, the same on every build and device.
    constexpr uint64_t Hash() const { return MixBits(static_cast<uint64_t>(raw)); }

    static constexpr FixedPoint Abs(FixedPoint a) { return a.raw < 0 ? -a : a; }
    static constexpr FixedPoint Min(FixedPoint a, FixedPoint b) { return b.raw < a.raw ? b : a; }
    static constexpr FixedPoint Max(FixedPoint a, FixedPoint b) { return b.raw > a.raw ? b : a; }
    /// `value` held within [low, high]; `low` wins when the bounds are reversed.
    static constexpr FixedPoint Clamp(FixedPoint value, FixedPoint low, FixedPoint high) {
        return Max(low, Min(value, high));
    }
    /// a + (b - a) * t with the operations above; t is not clamped.
    static constexpr FixedPoint Lerp(FixedPoint a, FixedPoint b, FixedPoint t) { return a + (b - a) * t; }

    friend constexpr FixedPoint operator+(FixedPoint a, FixedPoint b) {
        int64_t r = 0;
        if (__builtin_add_overflow(a.raw, b.raw, &r)) {
            return b.raw > 0 ? MaxValueRaw() : MinValueRaw();
        }
        return FromRaw(r);
    }
    friend constexpr FixedPoint operator-(FixedPoint a, FixedPoint b) {
        int64_t r = 0;
        if (__builtin_sub_overflow(a.raw, b.raw, &r)) {
            return b.raw < 0 ? MaxValueRaw() : MinValueRaw();
        }
        return FromRaw(r);
    }
    friend constexpr FixedPoint operator-(FixedPoint a) {
        return a.raw == std::numeric_limits<int64_t>::min() ? MaxValueRaw() : FromRaw(-a.raw);
    }
    friend constexpr FixedPoint operator*(FixedPoint a, FixedPoint b) {
        // The arithmetic shift of the signed product is its floor.
        return FromWide((Int128{a.raw} * b.raw) >> 32);
    }
    friend constexpr FixedPoint operator/(FixedPoint a, FixedPoint b) { return Divide(a, b); }

    constexpr FixedPoint& operator+=(FixedPoint b) { return *this = *this + b; }
    constexpr FixedPoint& operator-=(FixedPoint b) { return *this = *this - b; }
    constexpr FixedPoint& operator*=(FixedPoint b) { return *this = *this * b; }
    constexpr FixedPoint& operator/=(FixedPoint b) { return *this = *this / b; }

    friend constexpr bool operator==(FixedPoint a, FixedPoint b) = default;
    friend constexpr std::strong_ordering operator<=>(FixedPoint a, FixedPoint b) = default;

    static const FixedPoint Zero;
    static const FixedPoint One;
    static const FixedPoint Half;
    static const FixedPoint Tenth;      ///< 1 / 10, raw 429,496,730.
    static const FixedPoint Hundredth;  ///< 1 / 100, raw 42,949,673.
    static const FixedPoint Thousandth; ///< 1 / 1000, raw 4,294,967.
    static const FixedPoint Pi;         ///< Nearest to pi: raw 13,493,037,705.
    static const FixedPoint HalfPi;     ///< Nearest to pi / 2: raw 6,746,518,852.
    static const FixedPoint TwoPi;      ///< Nearest to 2 pi: raw 26,986,075,409.
    static const FixedPoint DegToRad;   ///< Nearest to pi / 180: raw 74,961,321.
    static const FixedPoint RadToDeg;   ///< Nearest to 180 / pi: raw 246,083,499,208.
    static const FixedPoint Epsilon;    ///< The smallest step, raw 1.
    static const FixedPoint MaxValue;
    static const FixedPoint MinValue;

    /// A 64-bit finaliser with full avalanche, shared by the fixed-point hashes.
    static constexpr uint64_t MixBits(uint64_t h) {
        h ^= h >> 30;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 27;
        h *= 0x94D049BB133111EBull;
        h ^= h >> 31;
        return h;
    }

private:
    static constexpr int64_t MaxWholeRaw = int64_t{0x7FFFFFFF} << 32;

    static constexpr FixedPoint MaxValueRaw() { return FromRaw(std::numeric_limits<int64_t>::max()); }
    static constexpr FixedPoint MinValueRaw() { return FromRaw(std::numeric_limits<int64_t>::min()); }

    static constexpr FixedPoint FromWide(Int128 r) {
        if (r > std::numeric_limits<int64_t>::max()) {
            return MaxValueRaw();
        }
        if (r < std::numeric_limits<int64_t>::min()) {
            return MinValueRaw();
        }
        return FromRaw(static_cast<int64_t>(r));
    }

    static constexpr FixedPoint Divide(FixedPoint a, FixedPoint b) {
        if (b.raw == 0) {
            return a.raw > 0 ? MaxValueRaw() : a.raw < 0 ? MinValueRaw() : FixedPoint();
        }
        bool negative = (a.raw < 0) != (b.raw < 0);
        uint64_t divisor = b.raw < 0 ? uint64_t{0} - uint64_t(b.raw) : uint64_t(b.raw);
        uint64_t magnitude = a.raw < 0 ? uint64_t{0} - uint64_t(a.raw) : uint64_t(a.raw);
        UInt128 quotient = 0;
        bool roundUp = false;
        if (magnitude >> 32 == 0) {
            // The shifted dividend fits in 64 bits: a plain division is much cheaper than a 128-bit one.
            uint64_t dividend = magnitude << 32;
            uint64_t remainder = dividend % divisor;
            quotient = dividend / divisor;
            roundUp = remainder >= divisor - remainder;
        } else {
            UInt128 dividend = UInt128(magnitude) << 32;
            UInt128 remainder = dividend % divisor;
            quotient = dividend / divisor;
            roundUp = remainder >= divisor - remainder;
        }
        // Halves away from zero: the magnitude goes up when the remainder is at least half the divisor.
        if (roundUp) {
            quotient += 1;
        }
        return FromWide(negative ? -Int128(quotient) : Int128(quotient));
    }
};

inline constexpr FixedPoint FixedPoint::Zero = FixedPoint::FromRaw(0);
inline constexpr FixedPoint FixedPoint::One = FixedPoint::FromRaw(int64_t{1} << 32);
inline constexpr FixedPoint FixedPoint::Half = FixedPoint::FromRaw(int64_t{1} << 31);
inline constexpr FixedPoint FixedPoint::Tenth = FixedPoint(1) / FixedPoint(10);
inline constexpr FixedPoint FixedPoint::Hundredth = FixedPoint(1) / FixedPoint(100);
inline constexpr FixedPoint FixedPoint::Thousandth = FixedPoint(1) / FixedPoint(1000);
inline constexpr FixedPoint FixedPoint::Pi = FixedPoint::FromRaw(13'493'037'705);
inline constexpr FixedPoint FixedPoint::HalfPi = FixedPoint::FromRaw(6'746'518'852);
inline constexpr FixedPoint FixedPoint::TwoPi = FixedPoint::FromRaw(26'986'075'409);
inline constexpr FixedPoint FixedPoint::DegToRad = FixedPoint::FromRaw(74'961'321);
inline constexpr FixedPoint FixedPoint::RadToDeg = FixedPoint::FromRaw(246'083'499'208);
inline constexpr FixedPoint FixedPoint::Epsilon = FixedPoint::FromRaw(1);
inline constexpr FixedPoint FixedPoint::MaxValue = FixedPoint::FromRaw(std::numeric_limits<int64_t>::max());
inline constexpr FixedPoint FixedPoint::MinValue = FixedPoint::FromRaw(std::numeric_limits<int64_t>::min());

} // namespace zorvan

template <>
struct std::hash<zorvan::FixedPoint> {
    size_t operator()(zorvan::FixedPoint f) const { return static_cast<size_t>(f.Hash()); }
};

/// Formats as `ToString`, the exact decimal. Defined in FixedPoint.cpp, so that the files that include this header
/// do not each compile the formatting.
template <>
struct fmt::formatter<zorvan::FixedPoint> : fmt::formatter<std::string_view> {
    format_context::iterator format(zorvan::FixedPoint f, format_context& context) const;
};

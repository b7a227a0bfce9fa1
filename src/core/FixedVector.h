#pragma once

#include "core/FixedPoint.h"

namespace zorvan {

/// A point or offset of the battlefield: x is the column, z the row and y the height. Components follow the
/// rounding and saturation of `FixedPoint`. Ordered by x, then y, then z, so it can key an ordered map.
struct FixedVector {
    FixedPoint x;
    FixedPoint y;
    FixedPoint z;

    constexpr FixedVector() = default;
    constexpr FixedVector(FixedPoint x, FixedPoint y, FixedPoint z) : x(x), y(y), z(z) {}

    /// x*x + y*y + z*z with `FixedPoint` products, each rounded down.
    constexpr FixedPoint LengthSquared() const { return x * x + y * y + z * z; }
    /// The length rounded down from the exact root of the exact sum of squares: 0 <= error < 1 step.
    /// Saturates to `FixedPoint::MaxValue`.
    FixedPoint Length() const;
    /// The unit vector of the same direction, each component within 0.51 steps of the exact one; the zero
    /// vector stays zero.
    FixedVector Normalized() const;

    static constexpr FixedPoint Dot(FixedVector a, FixedVector b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr FixedVector Abs(FixedVector v) {
        return {FixedPoint::Abs(v.x), FixedPoint::Abs(v.y), FixedPoint::Abs(v.z)};
    }
    /// `target` itself when it is at most `maxDelta` away (the distance rounded down, as `Length`); otherwise
    /// `current` moved `maxDelta` along the straight line to `target`, each component within 1.5 steps of the
    /// exact point. `current` when `maxDelta` is 0 or less and the two differ.
    static FixedVector MoveTowards(FixedVector current, FixedVector target, FixedPoint maxDelta);

    /// A stable hash of the three raw values.
    constexpr uint64_t Hash() const {
        uint64_t h = FixedPoint::MixBits(static_cast<uint64_t>(x.raw));
        h = FixedPoint::MixBits(h ^ static_cast<uint64_t>(y.raw));
        return FixedPoint::MixBits(h ^ static_cast<uint64_t>(z.raw));
    }

    friend constexpr FixedVector operator+(FixedVector a, FixedVector b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr FixedVector operator-(FixedVector a, FixedVector b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr FixedVector operator-(FixedVector a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr FixedVector operator*(FixedVector a, FixedPoint s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr FixedVector operator*(FixedPoint s, FixedVector a) { return a * s; }
    friend constexpr FixedVector operator/(FixedVector a, FixedPoint s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr FixedVector& operator+=(FixedVector b) { return *this = *this + b; }
    constexpr FixedVector& operator-=(FixedVector b) { return *this = *this - b; }

    friend constexpr bool operator==(const FixedVector&, const FixedVector&) = default;
    friend constexpr std::strong_ordering operator<=>(const FixedVector&, const FixedVector&) = default;

    static const FixedVector Zero;
};

inline constexpr FixedVector FixedVector::Zero{};

/// A two-component fixed-point vector (x, y), ordered by x, then y.
struct FixedVector2 {
    FixedPoint x;
    FixedPoint y;

    constexpr FixedVector2() = default;
    constexpr FixedVector2(FixedPoint x, FixedPoint y) : x(x), y(y) {}

    constexpr uint64_t Hash() const {
        return FixedPoint::MixBits(FixedPoint::MixBits(static_cast<uint64_t>(x.raw)) ^ static_cast<uint64_t>(y.raw));
    }

    friend constexpr FixedVector2 operator+(FixedVector2 a, FixedVector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a, FixedVector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr FixedVector2 operator-(FixedVector2 a) { return {-a.x, -a.y}; }
    friend constexpr FixedVector2 operator*(FixedVector2 a, FixedPoint s) { return {a.x * s, a.y * s}; }
    friend constexpr FixedVector2 operator*(FixedPoint s, FixedVector2 a) { return a * s; }
    friend constexpr FixedVector2 operator/(FixedVector2 a, FixedPoint s) { return {a.x / s, a.y / s}; }

    friend constexpr bool operator==(const FixedVector2&, const FixedVector2&) = default;
    friend constexpr std::strong_ordering operator<=>(const FixedVector2&, const FixedVector2&) = default;
};

} // namespace zorvan

template <>
struct std::hash<zorvan::FixedVector> {
    size_t operator()(const zorvan::FixedVector& v) const { return static_cast<size_t>(v.Hash()); }
};

template <>
struct std::hash<zorvan::FixedVector2> {
    size_t operator()(const zorvan::FixedVector2& v) const { return static_cast<size_t>(v.Hash()); }
};

// The formatters are defined in FixedVector.cpp: checking their format strings would cost every file that includes
// this header a third of a second.

/// "(x, y, z)" with exact decimals.
template <>
struct fmt::formatter<zorvan::FixedVector> : fmt::formatter<std::string_view> {
    format_context::iterator format(const zorvan::FixedVector& v, format_context& context) const;
};

template <>
struct fmt::formatter<zorvan::FixedVector2> : fmt::formatter<std::string_view> {
    format_context::iterator format(const zorvan::FixedVector2& v, format_context& context) const;
};

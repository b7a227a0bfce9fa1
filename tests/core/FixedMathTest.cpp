/*
 * Checks the fixed-point square root, trigonometry and stepping functions, first on hand-picked
 * values and, except for stepping, then on random sweeps. The root is verified with exact 128-bit
 * integers, the angle functions against long double results. Errors are measured in steps of
 * 2^-32, the value of one raw unit. The generators have fixed seeds, so a failing input comes up
 * again on the next run.
 */
#include "core/FixedMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zorvan {
namespace {

constexpr long double Step = 0x1p-32L;

FixedPoint Raw(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}
long double Wide(FixedPoint f) {
    return static_cast<long double>(f.raw) * Step;
}

// Angles from three ranges: one turn either way, a few thousand radians, and anything at all.
int64_t DrawAngle(std::mt19937_64& random, int i) {
    // The remainder of a signed value keeps the sign of the dividend, so the first two ranges
    // reach both ways. Case 1, for example, stays strictly between -5000 and 5000 radians.
    auto any = static_cast<int64_t>(random());
    switch (i % 3) {
    case 0:
        return any % FixedPoint::TwoPi.raw;
    case 1:
        return any % (int64_t{5000} << 32);
    default:
        return any;
    }
}

TEST(FixedMath, SqrtRoundsDown) {
    EXPECT_EQ(FixedMath::Sqrt(4), FixedPoint(2));
    EXPECT_EQ(FixedMath::Sqrt(FixedPoint::One / 4), FixedPoint::Half);
    EXPECT_EQ(FixedMath::Sqrt(2).raw, 6'074'000'999); // sqrt(2) x 2^32 = 6074000999.95
    EXPECT_EQ(FixedMath::Sqrt(0), FixedPoint::Zero);
    EXPECT_EQ(FixedMath::Sqrt(-4), FixedPoint::Zero);
    // The smallest input has raw 1, so the root is that of 1 x 2^32, which is 2^16 = 65536.
    EXPECT_EQ(FixedMath::Sqrt(FixedPoint::Epsilon).raw, 65'536);
    EXPECT_EQ(FixedMath::IntegerSqrt(~UInt128(0)), ~uint64_t{0});

    // r = Sqrt(x) must satisfy r^2 <= x * 2^32 < (r + 1)^2, an exact check of the floor.
    std::mt19937_64 random(1);
    for (int i = 0; i < 200'000; ++i) {
        // Shifting by 1 to 63 clears the sign bit, so raw is never negative, and spreads the
        // magnitudes. With raw below 2^63, scaled stays below 2^95 and the squares below fit
        // easily in 128 bits.
        auto raw = static_cast<int64_t>(random() >> (1 + random() % 63));
        UInt128 scaled = UInt128(raw) << 32;
        UInt128 root = static_cast<uint64_t>(FixedMath::Sqrt(Raw(raw)).raw);
        ASSERT_LE(root * root, scaled) << raw;
        ASSERT_GT((root + 1) * (root + 1), scaled) << raw;
    }
}

TEST(FixedMath, SineAndCosineWithinTheirBound) {
    EXPECT_EQ(FixedMath::Sin(0), FixedPoint::Zero);
    EXPECT_EQ(FixedMath::Cos(0), FixedPoint::One);

    std::mt19937_64 random(2);
    int64_t worst = 0;
    for (int i = 0; i < 300'000; ++i) {
        FixedPoint angle = Raw(DrawAngle(random, i));
        FixedPoint sine = FixedMath::Sin(angle);
        FixedPoint cosine = FixedMath::Cos(angle);
        // Dividing by Step turns the difference into raw steps, the unit of the limit of 82.
        auto sineError = static_cast<int64_t>(std::llround((Wide(sine) - std::sin(Wide(angle))) / Step));
        auto cosineError = static_cast<int64_t>(std::llround((Wide(cosine) - std::cos(Wide(angle))) / Step));
        worst = std::max({worst, std::abs(sineError), std::abs(cosineError)});
        ASSERT_LE(std::abs(sineError), 82) << angle.raw;
        ASSERT_LE(std::abs(cosineError), 82) << angle.raw;
        ASSERT_LE(FixedPoint::Abs(sine), FixedPoint::One);
        ASSERT_LE(FixedPoint::Abs(cosine), FixedPoint::One);
        // Symmetry is compared bit for bit, not within the error bound: sine is odd and cosine is
        // even.
        ASSERT_EQ(FixedMath::Sin(-angle), -sine);
        ASSERT_EQ(FixedMath::Cos(-angle), cosine);
    }
    // Guards the sweep itself: the interpolation error is real, so a sweep that never sees it tests nothing.
    EXPECT_GT(worst, 60);

    // Whole degrees as the battle makes them: the rounded degrees-to-radians constant adds 0.42 steps a degree.
    for (int degrees = -360; degrees <= 360; ++degrees) {
        FixedPoint radians = FixedPoint(degrees) * FixedPoint::DegToRad;
        long double exact = static_cast<long double>(degrees) * 3.14159265358979323846264338327950288L / 180;
        // The reference uses the exact degrees, so the error of the rounded constant grows with
        // the angle: at 360 degrees the bound is 82 + 151.2 = 233.2 steps.
        long double bound = (82 + 0.42L * std::abs(degrees)) * Step;
        ASSERT_LE(std::fabs(Wide(FixedMath::Sin(radians)) - std::sin(exact)), bound) << degrees;
        ASSERT_LE(std::fabs(Wide(FixedMath::Cos(radians)) - std::cos(exact)), bound) << degrees;
    }
}

TEST(FixedMath, Atan2WithinHalfAStep) {
    struct Case {
        int y, x;
        FixedPoint expected;
    };
    const Case cases[] = {
        {0, 0, FixedPoint::Zero},   {0, 5, FixedPoint::Zero},     {0, -5, FixedPoint::Pi},
        {3, 0, FixedPoint::HalfPi}, {-3, 0, -FixedPoint::HalfPi}, {-1, -1, -(FixedPoint::Pi * 3 / 4)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(FixedMath::Atan2(c.y, c.x).raw, c.expected.raw, 1) << c.y << ", " << c.x;
    }
    EXPECT_EQ(FixedMath::Atan2(0, -1), FixedPoint::Pi);
    // Only the direction counts, so the most negative corner, whose components have no positive
    // counterpart in range, must match (-1, -1).
    EXPECT_EQ(FixedMath::Atan2(FixedPoint::MinValue, FixedPoint::MinValue),
              FixedMath::Atan2(-FixedPoint::One, -FixedPoint::One));

    std::mt19937_64 random(3);
    for (int i = 0; i < 200'000; ++i) {
        auto y = static_cast<int64_t>(random()) >> (random() % 64);
        auto x = static_cast<int64_t>(random()) >> (random() % 64);
        // The symmetry check below negates y as a plain int64_t, which would overflow for the
        // minimum.
        if (y == std::numeric_limits<int64_t>::min()) {
            continue;
        }
        FixedPoint angle = FixedMath::Atan2(Raw(y), Raw(x));
        // The raw values go in unscaled because atan2 depends only on their ratio.
        long double exact = std::atan2(static_cast<long double>(y), static_cast<long double>(x));
        ASSERT_LE(std::fabs(Wide(angle) - exact), 0.51L * Step) << y << ", " << x;
        // With y = 0 the negated call gets the same input and returns the same angle, so for a
        // negative x both give Pi, not Pi and -Pi.
        ASSERT_EQ(FixedMath::Atan2(Raw(-y), Raw(x)), y == 0 ? angle : -angle) << y << ", " << x;
    }
}

TEST(FixedMath, MoveTowardsLandsExactly) {
    struct Case {
        FixedPoint current, target, maxDelta, expected;
    };
    // In the 0.9 row Tenth is rounded up, so nine of them leave 429,496,726 steps, 4 fewer than
    // Tenth, and a plain addition would overshoot 1. In the last row the distance does not fit in
    // int64_t, yet the move must still be exact: -2^63 + (2^63 - 1) = -1.
    const Case cases[] = {
        {0, 1, FixedPoint::Tenth * 3, FixedPoint::Tenth * 3},
        {1, 0, FixedPoint::Tenth * 3, 1 - FixedPoint::Tenth * 3},
        {FixedPoint::Tenth * 9, 1, FixedPoint::Tenth, 1}, // a remainder below the step lands on the target
        {0, 1, 1, 1},
        {0, 1, 0, 0},
        {0, 1, -1, 0},
        {FixedPoint::MinValue, FixedPoint::MaxValue, FixedPoint::MaxValue, FixedPoint::FromRaw(-1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FixedMath::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
            << c.current.ToString() << " -> " << c.target.ToString();
    }
}

} // namespace
} // namespace zorvan

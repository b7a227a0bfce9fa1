/*
 * Pins the arithmetic of the 32.32 fixed-point number to exact raw values: products, quotients,
 * rounding, saturation, conversion from floating point, decimal text and hashing. Tables state the
 * edge cases, and random sweeps compare the same operations with definitions written in 128-bit
 * integers or long double. The rounding differs by operation: products floor, quotients round to
 * nearest, and conversions from float and double truncate. Code built on these numbers sees any
 * change in the last bit, which is why nearly all checks ask for equality rather than closeness.
 */
#include "core/FixedPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <unordered_set>

namespace zorvan {

// GoogleTest finds this printer by argument-dependent lookup, which does not look into the unnamed
// namespace below, so it has to stay directly in zorvan. The raw value is printed too, because
// failures often differ by a single step.
inline void PrintTo(FixedPoint f, std::ostream* out) {
    *out << f.ToString() << " (raw " << f.raw << ")";
}

namespace {

FixedPoint Raw(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}

// These three are raw integers, not FixedPoint values: One = 4,294,967,296 is the raw form of 1.0,
// and Max and Min are the edges at which results saturate.
constexpr int64_t One = int64_t{1} << 32;
constexpr int64_t Max = std::numeric_limits<int64_t>::max();
constexpr int64_t Min = std::numeric_limits<int64_t>::min();

TEST(FixedPoint, ExactCases) {
    struct Case {
        const char* name;
        FixedPoint got;
        int64_t expected;
    };
    // The expected column is raw. One tenth is 2^32 / 10 = 429,496,729.6, which rounds to
    // 429,496,730; two thirds is 2,863,311,530.67, which rounds to 2,863,311,531. Multiplying and
    // dividing differ on the same amount: Raw(3) * Half floors 1.5 to 1, while Raw(3) / 2 rounds
    // it to 2. Negating the minimum would give 2^63, one more than Max, so it saturates.
    const Case cases[] = {
        {"one tenth is a rounded division", FixedPoint(1) / 10, 429'496'730},
        {"Tenth", FixedPoint::Tenth, 429'496'730},
        {"Hundredth", FixedPoint::Hundredth, 42'949'673},
        {"Thousandth", FixedPoint::Thousandth, 4'294'967},
        {"Half", FixedPoint::Half, One / 2},
        {"integer", FixedPoint(-3), -3 * One},
        {"20/100 as the battle writes constants", FixedPoint(20) / 100, 858'993'459},
        // Products floor towards negative infinity.
        {"tiny product floors to 0", Raw(1) * Raw(1), 0},
        {"negative tiny product floors to -1", Raw(-1) * Raw(1), -1},
        {"1.5 raw floors to 1", Raw(3) * FixedPoint::Half, 1},
        {"-1.5 raw floors to -2", Raw(-3) * FixedPoint::Half, -2},
        {"integer times number is exact", FixedPoint(7) * Raw(-5), -35},
        // Quotients round to nearest, halves away from zero, whatever the signs.
        {"half up", Raw(1) / 2, 1},
        {"half down for negative dividend", Raw(-1) / 2, -1},
        {"half down for negative divisor", Raw(1) / -2, -1},
        {"half up for two negatives", Raw(-1) / -2, 1},
        {"1.5 to 2", Raw(3) / 2, 2},
        {"-1.5 to -2", Raw(-3) / 2, -2},
        {"below half rounds down", Raw(4) / 3, 1},
        {"above half rounds up", Raw(5) / 3, 2},
        {"1/3", FixedPoint(1) / 3, 1'431'655'765},
        {"2/3", FixedPoint(2) / 3, 2'863'311'531},
        {"-2/3", FixedPoint(-2) / 3, -2'863'311'531},
        {"large dividend", FixedPoint(1'000'000) / 7, 613'566'756'571'429},
        // Saturation instead of wrapping.
        {"max plus step", FixedPoint::MaxValue + Raw(1), Max},
        {"min minus step", FixedPoint::MinValue - Raw(1), Min},
        {"min minus negative stays exact", FixedPoint::MinValue - Raw(-1), Min + 1},
        {"max minus negative", FixedPoint::MaxValue - Raw(-1), Max},
        {"max times 2", FixedPoint::MaxValue * 2, Max},
        {"max times -2", FixedPoint::MaxValue * -2, Min},
        {"min times -1", FixedPoint::MinValue * -1, Max},
        {"negate min", -FixedPoint::MinValue, Max},
        {"abs min", FixedPoint::Abs(FixedPoint::MinValue), Max},
        {"min divided by -1", FixedPoint::MinValue / -1, Max},
        {"min divided by 1", FixedPoint::MinValue / 1, Min},
        {"large quotient", FixedPoint(1'000'000) / Raw(1), Max},
        // Division by zero is defined.
        {"positive by zero", FixedPoint(3) / 0, Max},
        {"negative by zero", Raw(-1) / 0, Min},
        {"zero by zero", FixedPoint(0) / 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.raw, c.expected) << c.name;
    }
}

TEST(FixedPoint, RoundingToWholeNumbers) {
    struct Case {
        int64_t raw;
        // toInt is a floor and not a cast that drops the fraction, so -0.5 gives -1. round is the
        // floor of the value plus one half: -2.5 becomes -2 and 2.5 becomes 3.
        int32_t toInt, ceiling, round;
    };
    // In the Max row the ceiling and the rounded value would be 2,147,483,648, which int32_t
    // cannot hold, so both stay at 2,147,483,647.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 0, 1, 0},
        {-1, -1, 0, 0},
        {One / 2, 0, 1, 1},         // 0.5
        {-One / 2, -1, 0, 0},       // -0.5: halves go up
        {One / 2 - 1, 0, 1, 0},     // just below 0.5
        {5 * One / 2, 2, 3, 3},     // 2.5
        {-5 * One / 2, -3, -2, -2}, // -2.5
        {3 * One - 1, 2, 3, 3},     // 2.999...
        {-3 * One, -3, -3, -3},
        {Max, 2'147'483'647, 2'147'483'647, 2'147'483'647},
        {Min, -2'147'483'647 - 1, -2'147'483'647 - 1, -2'147'483'647 - 1},
    };
    for (const Case& c : cases) {
        FixedPoint f = Raw(c.raw);
        EXPECT_EQ(f.ToInt(), c.toInt) << c.raw;
        // The product is formed in 64 bits; the lowest case, -2^31 x 2^32, is exactly Min and
        // still fits.
        EXPECT_EQ(f.Floor().raw, int64_t{c.toInt} * One) << c.raw;
        EXPECT_EQ(f.CeilToInt(), c.ceiling) << c.raw;
        EXPECT_EQ(f.RoundToInt(), c.round) << c.raw;
    }
}

// The growth and equipment cases of the attribute formulas depend on the rounding of every step above.
TEST(FixedPoint, AttributeFormulaCases) {
    // Two roundings follow each other here: the quotient goes to the nearest step, then ToInt
    // floors the interpolated value. A range that falls therefore loses its half: growth(50, 49,
    // 500'000) is 49.5 and gives 49.
    auto growth = [](int min, int max, int value) {
        return FixedPoint::Lerp(min, max, FixedPoint(value) / FixedPoint(1'000'000)).ToInt();
    };
    EXPECT_EQ(growth(100, 200, 500'000), 150);
    EXPECT_EQ(growth(100, 200, 333'333), 133);
    EXPECT_EQ(growth(50, 49, 500'000), 49);
    auto equipment = [](int min, int max, int level) {
        return FixedPoint::Lerp(min, max, FixedPoint(level) * FixedPoint::Tenth).ToInt();
    };
    // This works because Tenth is rounded up: 3 x 429,496,730 x 10 is 12 steps above 3.0. A
    // truncated tenth would end 18 steps below it and give 2.
    EXPECT_EQ(equipment(0, 10, 3), 3);
    EXPECT_EQ(equipment(0, 100, 10), 100);
    // The same rounding works against a falling range: 5 x Tenth is 2 steps above one half, so 10
    // - 10t lands just under 5 and floors to 4.
    EXPECT_EQ(equipment(10, 0, 5), 4);

    // In integer terms: min + floor((max - min) * round(value * 2^32 / 10^6) / 2^32).
    std::mt19937_64 random(7);
    for (int i = 0; i < 20'000; ++i) {
        int min = static_cast<int>(random() % 200'001) - 100'000;
        int max = static_cast<int>(random() % 200'001) - 100'000;
        // The range includes 1'000'000 itself, so that t can reach exactly One.
        int value = static_cast<int>(random() % 1'000'001);
        // Rounds value x 2^32 / 10^6 to nearest in integers: numerator and divisor are doubled so
        // that the added half is the whole number 1'000'000. value is never negative, so the
        // division floors.
        Int128 t = (Int128(value) * One * 2 + 1'000'000) / 2'000'000;
        Int128 product = Int128(max - min) * t;
        // Integer division in C++ truncates towards zero, so a negative product needs its own
        // branch to floor. A product of -1 gives -((1 + One - 1) / One) = -1, where plain division
        // would give 0.
        Int128 floored = product >= 0 ? product / One : -((-product + One - 1) / One);
        ASSERT_EQ(growth(min, max, value), min + static_cast<int>(floored)) << min << " " << max << " " << value;
    }
}

// Products and quotients of arbitrary raw values, checked against the definitions on the exact 128-bit values.
TEST(FixedPoint, ProductAndQuotientSweep) {
    std::mt19937_64 random(11);
    auto draw = [&] {
        // Mix magnitudes so that small, cell-sized and huge values all occur.
        int shift = static_cast<int>(random() % 64);
        return static_cast<int64_t>(random()) >> shift;
    };
    for (int i = 0; i < 200'000; ++i) {
        int64_t a = draw();
        int64_t b = draw();
        // The exact product of two raw values counts units of 2^-64, so it is compared with raw
        // results multiplied by One.
        Int128 exact = Int128(a) * b;
        int64_t product = (Raw(a) * Raw(b)).raw;
        // Equality belongs to this branch: an exact value of Max x One gives Max with or without
        // saturation.
        if (exact >= Int128(Max) * One) {
            ASSERT_EQ(product, Max);
        } else if (exact < Int128(Min) * One) {
            ASSERT_EQ(product, Min);
        } else {
            // A remainder from 0 up to but not including One fits exactly one integer, the floor,
            // for negative products too.
            Int128 rest = exact - Int128(product) * One;
            ASSERT_TRUE(rest >= 0 && rest < One) << a << " * " << b;
        }
        // Division by zero has defined results, listed in ExactCases, but no quotient that the
        // error formula could check.
        if (b == 0) {
            continue;
        }
        int64_t quotient = (Raw(a) / Raw(b)).raw;
        Int128 numerator = Int128(a) * One;
        bool negative = (a < 0) != (b < 0);
        Int128 error = numerator - Int128(quotient) * b; // quotient * b + error = numerator
        Int128 absError = error < 0 ? -error : error;
        // b is widened before it is negated, since -Min does not fit in int64_t.
        Int128 absB = b < 0 ? -Int128(b) : Int128(b);
        // A result at either edge may have been saturated, and then its distance from the exact
        // quotient has no bound.
        if (quotient == Max || quotient == Min) {
            continue;
        }
        // Comparing twice the error with the divisor states "within half a step" without any
        // fraction.
        ASSERT_LE(2 * absError, absB) << a << " / " << b;
        // On a tie the error has the opposite sign to a, whatever the sign of b. With a = 1 and b
        // = 2^33 the exact quotient is 0.5 steps, the result is 1 and the error is 2^32 - 2^33,
        // below zero. With b = -2^33 the result is -1 and the error is the same.
        if (2 * absError == absB) {
            // A tie went away from zero: the quotient's magnitude exceeds the exact one.
            ASSERT_EQ(error<0, a> 0) << a << " / " << b << (negative ? " negative" : "");
        }
    }
}

TEST(FixedPoint, FromFloatAndDoubleTruncate) {
    struct Case {
        const char* name;
        FixedPoint got;
        int64_t expected;
    };
    // Truncation makes FromDouble(0.1) one step smaller than Tenth. The row just below 2^31 is a
    // quarter short of it, so its raw value is 2^63 - 2^30, written from Max as Max - One / 4 + 1.
    const Case cases[] = {
        {"double 0.1 truncates", FixedPoint::FromDouble(0.1), 429'496'729},
        {"double -0.1 truncates towards zero", FixedPoint::FromDouble(-0.1), -429'496'729},
        {"double 0.3", FixedPoint::FromDouble(0.3), 1'288'490'188},
        {"float 0.1 is exact after scaling", FixedPoint::FromFloat(0.1f), 429'496'736},
        {"float 2.5", FixedPoint::FromFloat(2.5f), 5 * One / 2},
        {"float -0.75", FixedPoint::FromFloat(-0.75f), -3 * One / 4},
        {"smallest step", FixedPoint::FromDouble(std::ldexp(1.0, -32)), 1},
        {"below a step", FixedPoint::FromDouble(std::ldexp(1.0, -33)), 0},
        {"minus below a step", FixedPoint::FromFloat(-std::ldexp(1.0f, -33)), 0},
        {"subnormal", FixedPoint::FromDouble(4.9e-324), 0},
        {"-2^31 is in range", FixedPoint::FromDouble(-2147483648.0), Min},
        {"2^31 saturates", FixedPoint::FromDouble(2147483648.0), Max},
        {"just below 2^31", FixedPoint::FromDouble(2147483647.75), Max - One / 4 + 1},
        {"huge float", FixedPoint::FromFloat(1e30f), Max},
        {"huge negative", FixedPoint::FromDouble(-1e300), Min},
        {"infinity", FixedPoint::FromDouble(INFINITY), Max},
        {"minus infinity", FixedPoint::FromFloat(-INFINITY), Min},
        {"NaN", FixedPoint::FromDouble(NAN), 0},
        {"float NaN", FixedPoint::FromFloat(NAN), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.raw, c.expected) << c.name;
    }

    // Against the wide reference: a double times 2^32 is exact in long double, so truncl gives the definition.
    std::mt19937_64 random(3);
    for (int i = 0; i < 100'000; ++i) {
        double d = std::ldexp(static_cast<double>(static_cast<int64_t>(random())), -static_cast<int>(random() % 90));
        long double scaled = std::ldexp(static_cast<long double>(d), 32);
        // From 2^63 up the reference cannot be cast to int64_t, as that conversion is undefined.
        // Saturation is covered by the table instead.
        if (std::fabs(scaled) >= 0x1p63L) {
            continue;
        }
        ASSERT_EQ(FixedPoint::FromDouble(d).raw, static_cast<int64_t>(std::trunc(scaled))) << d;
        float f = static_cast<float>(d);
        ASSERT_EQ(FixedPoint::FromFloat(f).raw,
                  static_cast<int64_t>(std::trunc(std::ldexp(static_cast<long double>(f), 32))))
            << f;
    }
    // Floats near 0.1 lie 32 steps apart, so Tenth at 429,496,730 goes to the nearest one,
    // 429,496,736, which is 0.1f.
    EXPECT_EQ(FixedPoint::Tenth.ToFloat(), 0.1f);
    EXPECT_EQ(FixedPoint(-3).ToDouble(), -3.0);
}

TEST(FixedPoint, DecimalText) {
    struct Case {
        const char* text;
        std::optional<int64_t> raw;
    };
    // Text is rounded to the nearest step first and then checked against the range, and text out
    // of range is refused, not saturated. One step is about 2.33e-10: 1e-10 below the minimum
    // rounds back to Min, while 2e-10 rounds to a step outside. The rows around 2^-33 differ only
    // in their last digits, so no digit may be dropped before rounding.
    const Case cases[] = {
        {"0.1", 429'496'730},
        {"-0.1", -429'496'730},
        {"+2.5", 5 * One / 2},
        {"7", 7 * One},
        {".5", One / 2},
        {"5.", 5 * One},
        {"0.01", 42'949'673},
        // 2^-33 is exactly half a step: away from zero on both sides.
        {"0.000000000116415321826934814453125", 1},
        {"-0.000000000116415321826934814453125", -1},
        {"0.000000000116415321826934814453124999", 0},
        {"-2147483648", Min},
        {"-2147483648.0000000001", Min},
        {"-2147483648.0000000002", std::nullopt},
        {"2147483647.9999999997", Max},
        {"2147483647.9999999999", std::nullopt},
        {"2147483648", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"1e5", std::nullopt},
        {"0x10", std::nullopt},
        {"1.2.3", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<FixedPoint> parsed = FixedPoint::Parse(c.text);
        // Must stop the test on a mismatch: otherwise an unexpected parse would read the empty
        // expected value below.
        ASSERT_EQ(parsed.has_value(), c.raw.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(parsed->raw, *c.raw) << c.text;
        }
    }

    EXPECT_EQ(FixedPoint(-3).ToString(), "-3");
    EXPECT_EQ(FixedPoint::Half.ToString(), "0.5");
    // A multiple of 2^-32 needs at most 32 decimals, so the text can be exact; a single step uses
    // all of them.
    EXPECT_EQ(Raw(-1).ToString(), "-0.00000000023283064365386962890625");
    EXPECT_EQ(FixedPoint::Tenth.ToString(), "0.1000000000931322574615478515625");
    EXPECT_EQ(FixedPoint::MinValue.ToString(), "-2147483648");
    EXPECT_EQ(FixedPoint::MaxValue.ToString(), "2147483647.99999999976716935634613037109375");
    EXPECT_EQ(fmt::format("t={}", FixedPoint(-5) / 4), "t=-1.25");

    // The text is exact, so it reads back to the same bits.
    std::mt19937_64 random(5);
    for (int i = 0; i < 20'000; ++i) {
        auto raw = static_cast<int64_t>(random()) >> (random() % 64);
        std::optional<FixedPoint> back = FixedPoint::Parse(Raw(raw).ToString());
        ASSERT_TRUE(back.has_value()) << raw;
        ASSERT_EQ(back->raw, raw);
    }
}

TEST(FixedPoint, ComparesHashesAndKeysMaps) {
    EXPECT_LT(FixedPoint(-1), FixedPoint::Zero);
    // Tenth comes from a rounded division and FromDouble truncates, so they are 429,496,730 and
    // 429,496,729.
    EXPECT_GT(FixedPoint::Tenth, FixedPoint::FromDouble(0.1));
    EXPECT_EQ(FixedPoint(2), FixedPoint::Half * 4);
    EXPECT_TRUE(FixedPoint::Half < 1);
    EXPECT_EQ(FixedPoint::Min(FixedPoint(2), -1), FixedPoint(-1));
    EXPECT_EQ(FixedPoint::Max(FixedPoint(2), -1), FixedPoint(2));
    EXPECT_EQ(FixedPoint::Clamp(FixedPoint(5), 0, 3), FixedPoint(3));
    EXPECT_EQ(FixedPoint::Clamp(FixedPoint(-5), 0, 3), FixedPoint(0));
    EXPECT_EQ(FixedPoint(-7).Sign(), -1);
    EXPECT_EQ(FixedPoint::Zero.Sign(), 0);
    EXPECT_EQ(FixedPoint::Epsilon.Sign(), 1);

    // Pinned values: the hash must not change between builds, since state hashes are compared across devices.
    EXPECT_EQ(FixedPoint::Zero.Hash(), 0u);
    EXPECT_EQ(FixedPoint::One.Hash(), FixedPoint::MixBits(uint64_t{1} << 32));
    EXPECT_EQ(FixedPoint::MixBits(1), 0x5692161D100B05E5ull);
    EXPECT_NE(FixedPoint::Epsilon.Hash(), (-FixedPoint::Epsilon).Hash());

    // Tenth and 1 / 10 have the same raw value and count as one key, which leaves two.
    std::unordered_set<FixedPoint> set{FixedPoint::Tenth, FixedPoint(1) / 10, FixedPoint::Half};
    EXPECT_EQ(set.size(), 2u);
    std::map<FixedPoint, int> ordered{{FixedPoint(3), 3}, {FixedPoint(-1), -1}, {FixedPoint::Half, 0}};
    // -1 comes first only if raw values are compared as signed numbers.
    EXPECT_EQ(ordered.begin()->second, -1);
}

} // namespace
} // namespace zorvan

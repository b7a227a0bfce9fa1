/*
 * Pins down which numbers LsRand gives and how many draws a call uses up, either by running
 * std::mt19937 beside it with the same seed or by seeding again and comparing a later draw. The
 * generator is shared by the static calls, so each test seeds it first.
 */
#include "battle/lockstep/LsRand.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace zorvan {
namespace {

struct Weighted final : IWeighted {
    explicit Weighted(int weight) : weight(weight) {}
    FixedPoint Weight() const override { return weight; }
    FixedPoint weight;
};

TEST(LsRand, DrawsAreTheReferenceGeneratorShiftedOnce) {
    LsRand::SetSeed(-12345);
    std::mt19937 reference(static_cast<uint32_t>(-12345));
    for (int i = 0; i < 200; ++i) {
        int32_t n = 1 + i * 37;
        // The shift leaves 31 bits, which fit a non-negative int32_t. With i = 0 the only possible
        // result is 0, yet a number is still drawn; otherwise the two generators would be out of
        // step from there on.
        EXPECT_EQ(LsRand::Range(0, n), static_cast<int32_t>((reference() >> 1) % static_cast<uint32_t>(n)));
    }
    uint32_t next = reference() >> 1;
    // The divisor is the largest shifted draw, so the value can reach both 0 and 1.
    EXPECT_EQ(LsRand::value(), FixedPoint(static_cast<int32_t>(next)) / FixedPoint(2147483647));
}

TEST(LsRand, RangesSwapBoundsAndEqualBoundsGiveTheBound) {
    LsRand::SetSeed(3);
    for (int i = 0; i < 500; ++i) {
        int32_t swapped = LsRand::Range(5, 2);
        EXPECT_GE(swapped, 2);
        EXPECT_LT(swapped, 5);
        FixedPoint fixed = LsRand::Range(FixedPoint(3), FixedPoint(1));
        EXPECT_GE(fixed, FixedPoint(1));
        EXPECT_LE(fixed, FixedPoint(3));
        // Authored bounds may be equal: no division by zero, and still one draw.
        EXPECT_EQ(LsRand::Range(7, 7), 7);
    }
    LsRand::SetSeed(3);
    LsRand::Range(7, 7);
    // This is the second draw after the seed, provided that the equal bounds used up the first.
    int32_t second = LsRand::Range(0, 1000);
    LsRand::SetSeed(3);
    LsRand::Range(0, 1000);
    EXPECT_EQ(LsRand::Range(0, 1000), second);
}

TEST(LsRand, RollsDrawOnlyBetweenTheSureRates) {
    LsRand::SetSeed(11);
    std::mt19937 reference(11u);
    EXPECT_FALSE(LsRand::Roll(FixedPoint::Zero));
    EXPECT_TRUE(LsRand::Roll(FixedPoint::One));
    EXPECT_TRUE(LsRand::Roll(FixedPoint(2)));
    // The sure rolls above drew nothing, so this one meets the reference's first number.
    bool half = LsRand::Roll(FixedPoint::Half);
    EXPECT_EQ(half, ((reference() >> 1) % 10000) < 5000);
    EXPECT_EQ(LsRand::Range(0, 1 << 30), static_cast<int32_t>((reference() >> 1) % (1u << 30)));

    // 0.3 is true for 3,000 of the 10,000 values.
    FixedPoint rate = FixedPoint(3) / FixedPoint(10);
    LsRand::SetSeed(21);
    std::mt19937 again(21u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_EQ(LsRand::Roll(rate), (again() >> 1) % 10000 < 3000);
    }
}

TEST(LsRand, WeightedRollSkipsWeightsOfZeroOrLess) {
    Weighted zero(0), two(2), negative(-3), one(1);
    std::vector<const IWeighted*> items{&zero, &two, &negative, &one};
    LsRand::SetSeed(1);
    int counts[2] = {0, 0};
    for (int i = 0; i < 3000; ++i) {
        const IWeighted* picked = LsRand::Roll(items);
        ASSERT_TRUE(picked == &two || picked == &one);
        // The comparison is 0 for two and 1 for one; weights 2 and 1 give about 2,000 and 1,000
        // picks.
        ++counts[picked == &one];
    }
    EXPECT_GT(counts[0], counts[1]);
    // With no positive weight: none, after one draw.
    std::vector<const IWeighted*> none{&zero, &negative};
    LsRand::SetSeed(4);
    EXPECT_EQ(LsRand::Roll(none), nullptr);
    int32_t after = LsRand::Range(0, 1000);
    LsRand::SetSeed(4);
    // Stands in for the single draw of the roll that found nothing.
    LsRand::value();
    EXPECT_EQ(LsRand::Range(0, 1000), after);
    EXPECT_EQ(LsRand::Roll(std::vector<const IWeighted*>{}), nullptr);
}

} // namespace
} // namespace zorvan

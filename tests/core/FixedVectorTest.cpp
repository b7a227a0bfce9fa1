/*
 * Checks three- and two-component fixed-point vectors: length, direction, stepping towards a
 * target, ordering, hashing and text. Random vectors are compared with long double geometry
 * computed on raw values, so the sweeps measure lengths and errors in steps of 2^-32. The sweeps
 * leave out saturated results, for which the exact formula does not hold; a fixed case covers the
 * saturated length.
 */
#include "core/FixedVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace zorvan {

// Has to stay outside the unnamed namespace, where GoogleTest's argument-dependent lookup would
// not find it.
inline void PrintTo(const FixedVector& v, std::ostream* out) {
    *out << fmt::format("{}", v);
}

namespace {

constexpr long double Step = 0x1p-32L;

FixedPoint Raw(int64_t raw) {
    return FixedPoint::FromRaw(raw);
}

// Components of every size, from a few steps to the whole range.
FixedVector DrawVector(std::mt19937_64& random) {
    // All three components share one shift, so they are usually of similar size. With separate
    // shifts the largest would mostly decide the length alone.
    int shift = static_cast<int>(random() % 64);
    auto draw = [&] { return Raw(static_cast<int64_t>(random()) >> shift); };
    FixedPoint x = draw();
    FixedPoint y = draw();
    FixedPoint z = draw();
    return {x, y, z};
}

// The result is in raw steps, not in whole units, so callers compare it with .raw values.
long double ExactLength(const FixedVector& v) {
    long double x = v.x.raw, y = v.y.raw, z = v.z.raw;
    return std::sqrt(x * x + y * y + z * z);
}

TEST(FixedVector, LengthAndNormalized) {
    EXPECT_EQ(FixedVector(3, 0, 4).Length(), FixedPoint(5));
    EXPECT_EQ(FixedVector(3, 0, 4).LengthSquared(), FixedPoint(25));
    EXPECT_EQ(FixedVector(0, -7, 0).Normalized(), FixedVector(0, -1, 0));
    // The square of one step floors to 0 as a FixedPoint, so a length built from such squares
    // would be 0 and lose the direction.
    EXPECT_EQ(FixedVector(Raw(1), 0, 0).Normalized(), FixedVector(1, 0, 0));
    EXPECT_EQ(FixedVector::Zero.Normalized(), FixedVector::Zero);
    // The true length is about 1.73 x 2^31, beyond the range, and saturates.
    EXPECT_EQ(FixedVector(FixedPoint::MinValue, FixedPoint::MinValue, FixedPoint::MinValue).Length(),
              FixedPoint::MaxValue);
    EXPECT_EQ(FixedVector::Dot({1, 2, 3}, {4, -5, 6}), FixedPoint(12));
    EXPECT_EQ(FixedVector::Abs({-1, 2, -3}), FixedVector(1, 2, 3));

    std::mt19937_64 random(4);
    for (int i = 0; i < 100'000; ++i) {
        FixedVector v = DrawVector(random);
        long double exact = ExactLength(v);
        FixedPoint length = v.Length();
        if (length != FixedPoint::MaxValue) {
            // Length rounds down, so the exact value lies from 0 up to one step above it; the
            // extra terms allow for the reference's own error.
            long double below = exact - static_cast<long double>(length.raw);
            // The long double root itself carries about 2^-63 relative error.
            ASSERT_TRUE(below >= -exact * 0x1p-62L && below < 1 + exact * 0x1p-62L) << fmt::format("{}", v);
        }
        if (exact == 0) {
            continue;
        }
        FixedVector unit = v.Normalized();
        const std::pair<FixedPoint, FixedPoint> components[] = {{unit.x, v.x}, {unit.y, v.y}, {unit.z, v.z}};
        for (auto [got, from] : components) {
            // Dividing two raw values gives a plain ratio, and dividing by Step turns it into the
            // raw steps that got is measured in.
            long double expected = static_cast<long double>(from.raw) / exact / Step;
            ASSERT_LE(std::fabs(static_cast<long double>(got.raw) - expected), 0.51L) << fmt::format("{}", v);
        }
    }
}

TEST(FixedVector, MoveTowards) {
    FixedVector start(1, 0, 2);
    FixedVector target(4, 0, 6); // five cells away
    EXPECT_EQ(FixedVector::MoveTowards(start, target, 5), target);
    EXPECT_EQ(FixedVector::MoveTowards(start, target, 6), target);
    // The offset (3, 0, 4) has length 5, so moving by 1 covers a fifth of it: 1 + 3/5 = 8/5 and 2
    // + 4/5 = 14/5.
    EXPECT_EQ(FixedVector::MoveTowards(start, target, 1), FixedVector(FixedPoint(8) / 5, 0, FixedPoint(14) / 5));
    EXPECT_EQ(FixedVector::MoveTowards(start, target, 0), start);
    EXPECT_EQ(FixedVector::MoveTowards(start, target, -1), start);
    EXPECT_EQ(FixedVector::MoveTowards(target, target, 0), target);

    // A ship at 1.5 cells a second, stepping 0.1 s at a time, arrives exactly and stays.
    FixedPoint speed = FixedPoint(3) / 2;
    FixedVector position = start;
    int frames = 0;
    // The frame limit ends the loop if rounding ever kept the position from meeting the target
    // exactly.
    while (position != target && frames < 100) {
        position = FixedVector::MoveTowards(position, target, speed * FixedPoint::Tenth);
        ++frames;
    }
    EXPECT_EQ(position, target);
    // Each frame covers 0.15 of the 5 units: 33 frames reach 4.95, and the 34th lands on the
    // target.
    EXPECT_EQ(frames, 34);

    std::mt19937_64 random(6);
    for (int i = 0; i < 100'000; ++i) {
        FixedVector from = DrawVector(random);
        FixedVector offset = DrawVector(random);
        FixedVector to = from + offset;
        // A clamped sum no longer lies at from + offset, and the expected point below is built
        // from offset.
        if (to - from != offset) {
            continue; // saturated
        }
        long double distance = ExactLength(offset);
        // maxDelta can reach one step past the floored distance, so both moving and arriving
        // occur. The cap of 2^62 keeps the value positive in int64_t.
        uint64_t range = std::min<uint64_t>(static_cast<uint64_t>(distance) + 2, uint64_t{1} << 62);
        FixedPoint maxDelta = Raw(static_cast<int64_t>(random() % range));
        FixedVector moved = FixedVector::MoveTowards(from, to, maxDelta);
        if (maxDelta.raw == 0) {
            ASSERT_EQ(moved, from);
            continue;
        }
        if (distance <= maxDelta.raw) {
            ASSERT_EQ(moved, to);
            continue;
        }
        // Between the exact distance and its floor the target is taken as well: within a step of the line point.
        const std::tuple<FixedPoint, FixedPoint, FixedPoint> components[] = {
            {moved.x, from.x, offset.x}, {moved.y, from.y, offset.y}, {moved.z, from.z, offset.z}};
        for (auto [got, origin, along] : components) {
            long double expected =
                static_cast<long double>(origin.raw) + static_cast<long double>(along.raw) * maxDelta.raw / distance;
            // Arriving early stays within this limit: with a distance of 7.4 steps and a maxDelta
            // of 7, the target is only 0.4 steps too far.
            ASSERT_LE(std::fabs(static_cast<long double>(got.raw) - expected), 1.5L) << fmt::format("{}", offset);
        }
    }
}

TEST(FixedVector, KeysOrderedAndHashedMaps) {
    // The keys are listed in reverse, so the order 1, 2, 3 can only come from the comparison.
    std::map<FixedVector, int> ordered{{{1, 0, 0}, 3}, {{0, 5, 0}, 2}, {{0, 0, 9}, 1}};
    std::vector<int> order;
    for (const auto& [key, value] : ordered) {
        order.push_back(value);
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3})); // x first, then y, then z

    std::unordered_set<FixedVector> cells;
    for (int x = -3; x <= 3; ++x) {
        for (int z = -3; z <= 3; ++z) {
            // Each of the 7 x 7 cells is inserted twice, and equal keys must collapse to 49.
            cells.insert({x, 0, z});
            cells.insert({x, 0, z});
        }
    }
    EXPECT_EQ(cells.size(), 49u);
    // Swapping components must change the hash, so it cannot be a plain sum or xor of theirs.
    EXPECT_NE(FixedVector(1, 2, 3).Hash(), FixedVector(3, 2, 1).Hash());
    EXPECT_EQ(FixedVector(1, 2, 3).Hash(), FixedVector(FixedPoint::Half * 2, 2, 3).Hash());

    std::unordered_map<FixedVector2, int> ranges{{{3, 3}, 1}, {{3, 1}, 2}};
    EXPECT_EQ(ranges.at(FixedVector2(3, 3)), 1);
    EXPECT_LT(FixedVector2(3, 1), FixedVector2(3, 3));
    EXPECT_EQ(FixedVector2(1, 2) + FixedVector2(3, 4), FixedVector2(4, 6));
    EXPECT_EQ(FixedVector2(1, 2) * FixedPoint::Half, FixedVector2(FixedPoint::Half, 1));
    EXPECT_EQ(fmt::format("{}", FixedVector(FixedPoint::Half, -1, 0)), "(0.5, -1, 0)");
    EXPECT_EQ(fmt::format("{}", FixedVector2(2, FixedPoint::Half)), "(2, 0.5)");
}

} // namespace
} // namespace zorvan

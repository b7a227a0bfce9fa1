#include "engine/canvas/PolyLine.h"

#include <gtest/gtest.h>

namespace zorvan {
namespace {

TEST(PolyLine, EachSegmentIsABandAsWideAsTheLineWithSquareEnds) {
    PolyLine line;
    line.thickness = 4;
    EXPECT_TRUE(line.Band().empty());
    line.points = {{0, 0}};
    EXPECT_TRUE(line.Band().empty());

    line.points = {{0, 0}, {10, 0}, {10, 10}};
    std::vector<glm::vec2> band = line.Band();
    ASSERT_EQ(band.size(), 12u);
    // The first segment runs along x from -2 to 12, two units either side.
    const glm::vec2 first[] = {{-2, 2}, {-2, -2}, {12, -2}, {-2, 2}, {12, -2}, {12, 2}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_FLOAT_EQ(band[i].x, first[i].x) << i;
        EXPECT_FLOAT_EQ(band[i].y, first[i].y) << i;
    }
    // The second runs up along y, from y -2 to 12 around x 10.
    for (int i = 6; i < 12; ++i) {
        EXPECT_NEAR(std::abs(band[i].x - 10), 2, 1e-5) << i;
        EXPECT_GE(band[i].y, -2 - 1e-5);
        EXPECT_LE(band[i].y, 12 + 1e-5);
    }
}

TEST(PolyLine, ASegmentOfNoLengthDrawsNothing) {
    PolyLine line;
    line.thickness = 6;
    line.points = {{5, 5}, {5, 5}};
    EXPECT_TRUE(line.Band().empty());
    line.points = {{5, 5}, {5, 5}, {9, 5}};
    EXPECT_EQ(line.Band().size(), 6u);
}

} // namespace
} // namespace zorvan

#include "battle/view/BattleStage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zorvan {
namespace {

TEST(CameraFit, NarrowScreensKeepTheWidthOfTheDesignedFrame) {
    // A camera designed with 30 degrees on 16:9.
    const float fovFactor = std::tan(30.0f * 0.5f * 0.017453292f) * (16.0f / 9.0f);
    struct Case {
        float aspect;
        float fieldOfView;
    };
    for (const Case& c : {Case{16.0f / 9.0f, 30.0f}, Case{4.0f / 3.0f, 39.32f}, Case{16.0f / 10.0f, 33.16f},
                          Case{21.0f / 9.0f, 30.0f}}) {
        EXPECT_NEAR(BattleStage::FittedFieldOfView(fovFactor, c.aspect), c.fieldOfView, 0.01f) << c.aspect;
    }
}

} // namespace
} // namespace zorvan

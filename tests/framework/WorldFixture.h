#pragma once

#include "core/Log.h"
#include "core/MainQueue.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace zorvan::testing {

/// A world on a manual clock that moves only by `Frames`; any error logged during the test fails it.
struct WorldFixture : ::testing::Test {
    ManualClock clock;
    World world{clock};

    void SetUp() override {
        Log::ResetErrorCount();
        world.time.targetFrameRate = 0;
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0) << "errors were logged"; }

    /// Runs `count` frames of `seconds` each.
    void Frames(int count = 1, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(seconds);
            world.RunFrame();
        }
    }
};

} // namespace zorvan::testing

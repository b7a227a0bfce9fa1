#pragma once

#include "core/Log.h"
#include "engine/canvas/CanvasTypes.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Reflection.h"
#include "engine/scene/World.h"
#include "ui/animation/UIAnimationTypes.h"
#include "ui_animation/FakeSceneFlags.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace zorvan {

/// A world at 30 frames a second on a manual clock, with an animation stack of its own and a journal of callbacks.
struct UIAnimationFixture : ::testing::Test {
    ManualClock clock;
    World world{clock};
    testing::FakeSceneFlags flags;
    std::vector<bool>& stack = flags.stack;
    std::vector<std::string> journal;

    void SetUp() override {
        RegisterCanvasTypes(TypeRegistry::Instance());
        RegisterUIAnimationTypes(TypeRegistry::Instance());
        world.time.targetFrameRate = 30;
        Log::ResetErrorCount();
        world.RunFrame(); // frame 1, at time 0
    }
    void TearDown() override { EXPECT_EQ(Log::ErrorCount(), 0); }

    /// Runs frames until `done` or `limit`; returns the frames run.
    int FramesUntil(const std::function<bool()>& done, int limit = 600) {
        int frames = 0;
        while (!done() && frames < limit) {
            world.RunFrame();
            ++frames;
        }
        return frames;
    }
    /// Runs the frames of `seconds` at the present frame rate.
    void RunSeconds(double seconds) {
        for (long i = std::lround(seconds * world.time.targetFrameRate); i > 0; --i) {
            world.RunFrame();
        }
    }
    /// Changes the frame rate; the frame run here is the last one at the old rate.
    void SetFrameRate(int framesPerSecond) {
        world.time.targetFrameRate = framesPerSecond;
        world.RunFrame();
    }
    std::function<void()> Note(std::string text) {
        return [this, text] { journal.push_back(text); };
    }
    /// The frames needed for something that lasts `seconds`, at the present frame rate.
    int Frames(double seconds) const { return static_cast<int>(std::lround(seconds * world.time.targetFrameRate)); }
};

} // namespace zorvan

#pragma once

#include <cstdint>

namespace zorvan {

/// What the frame loop knows of time, read by everything that runs in a frame. Written only by `World`.
struct Time {
    /// Rendered frames since start; the first frame is 1.
    int64_t frameCount = 0;
    /// Scaled seconds of this frame, and since start.
    double deltaTime = 0;
    double time = 0;
    /// Unscaled seconds of this frame, and since start.
    double unscaledDeltaTime = 0;
    double unscaledTime = 0;
    /// Seconds since start on the clock, read once per frame.
    double realtimeSinceStartup = 0;
    /// Scale applied to game time; 0 freezes it.
    double timeScale = 1;
    /// Length of one fixed step, in scaled seconds.
    double fixedDeltaTime = 0.02;
    /// Frames per second that the loop paces itself to; 0 runs unpaced.
    int targetFrameRate = 30;
    /// True while fixed-step hooks run.
    bool inFixedStep = false;
};

} // namespace zorvan

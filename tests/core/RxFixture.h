#pragma once

#include "core/Log.h"
#include "core/MainQueue.h"
#include "core/ManualScheduler.h"

#include <gtest/gtest.h>

#include <chrono>

namespace zorvan {

using namespace std::chrono_literals;

/// Installs a manual clock as the default scheduler and fails the test on errors it did not expect in the log.
class RxTest : public ::testing::Test {
protected:
    void SetUp() override {
        Scheduler::SetDefault(&clock);
        Log::ResetErrorCount();
    }
    void TearDown() override {
        MainQueue::Instance().Drain();
        Scheduler::SetDefault(nullptr);
        EXPECT_EQ(Log::ErrorCount(), expectedErrors);
        Log::ResetErrorCount();
    }

    /// One frame of `step` (a 30 fps frame by default).
    void Frame(Scheduler::Duration step = 33333us) { clock.Advance(step); }

    ManualScheduler clock;
    int expectedErrors = 0;
};

} // namespace zorvan

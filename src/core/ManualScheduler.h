#pragma once

#include "core/Scheduler.h"

#include <memory>
#include <vector>

namespace zorvan {

/// A scheduler advanced by hand: the engine's frame loop calls `Advance` once per frame with the frame's time step,
/// and tests call it directly. An error thrown by scheduled work is logged, and the rest of the frame's work still
/// runs.
class ManualScheduler final : public Scheduler {
public:
    ManualScheduler() = default;
    ManualScheduler(const ManualScheduler&) = delete;
    ManualScheduler& operator=(const ManualScheduler&) = delete;

    Duration Now() const override { return now; }
    int64_t Frame() const override { return frame; }
    Disposable Schedule(Duration due, Duration period, std::function<void()> action) override;
    Disposable ScheduleFrame(int64_t frame, int64_t period, std::function<void()> action) override;

    /// One frame: the clock moves on by `delta` (negative steps count as 0), the frame number by one, and the work that
    /// was scheduled before this call and has come due runs. Must not be called from scheduled work.
    void Advance(Duration delta);

    /// Scheduled work that has not finished or been cancelled.
    int Pending() const;

private:
    struct Entry;
    Disposable Add(std::shared_ptr<Entry> entry);

    std::vector<std::shared_ptr<Entry>> entries;
    Duration now{0};
    int64_t frame = 0;
    bool advancing = false;
};

} // namespace zorvan

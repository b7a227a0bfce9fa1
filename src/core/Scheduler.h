#pragma once

#include "core/Disposable.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace zorvan {

/// A clock that advances in frames and runs work when it comes due. The game has several: scaled game time
/// (`Default`), unscaled real time (`Unscaled`) and, for tests and tools, any `ManualScheduler`. The engine's frame
/// loop advances the installed ones once per rendered frame; all of them run on the game thread.
///
/// Work never runs inside the call that schedules it: it runs at the earliest in the next frame, in the first frame
/// whose time (or frame number) has reached its due point. Work that comes due in the same frame runs in the order it
/// was scheduled, and repeating work keeps its place in that order.
class Scheduler {
public:
    using Duration = std::chrono::microseconds;

    virtual ~Scheduler() = default;

    /// Time of the current frame, from the clock's start.
    virtual Duration Now() const = 0;
    /// Frames advanced so far.
    virtual int64_t Frame() const = 0;

    /// Runs `action` in the first frame whose time has reached `due`; then, when `period` is above 0, each time another
    /// `period` has passed, at most once per frame (a repeat that falls behind catches up one frame at a time, so no
    /// repeat is lost). Disposing the handle cancels what has not run.
    virtual Disposable Schedule(Duration due, Duration period, std::function<void()> action) = 0;
    /// The same counted in frames: first in frame `frame` (the next frame when that has passed), then every `period`
    /// frames when `period` is above 0.
    virtual Disposable ScheduleFrame(int64_t frame, int64_t period, std::function<void()> action) = 0;

    /// Scaled game time; timers, routines and frame waits use it unless told otherwise.
    static Scheduler& Default();
    /// Real time, not slowed by the game's time scale.
    static Scheduler& Unscaled();
    /// Installs the clocks that `Default` and `Unscaled` return; nullptr restores the built-in manual ones.
    static void SetDefault(Scheduler* scheduler);
    static void SetUnscaled(Scheduler* scheduler);
};

} // namespace zorvan

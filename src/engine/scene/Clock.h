#pragma once

#include <cstdint>

namespace zorvan {

/// The one source of time for the frame loop. Everything that waits (timers, tweens, routines) reads the frame
/// loop's `Time`, which reads this clock once per frame; tests and the driver install a `ManualClock`.
class Clock {
public:
    virtual ~Clock() = default;
    /// Seconds since an arbitrary start; never decreases.
    virtual double Now() = 0;
    /// Waits until `Now()` reaches `until` (the frame loop's pacing). A manual clock jumps there instead.
    virtual void SleepUntil(double until) = 0;
};

/// The device's monotonic clock.
class SystemClock final : public Clock {
public:
    double Now() override;
    void SleepUntil(double until) override;
};

/// A clock that moves only when told to: each `SleepUntil` jumps to its deadline, so frames run as fast as they
/// can while time advances in exact steps.
class ManualClock final : public Clock {
public:
    double Now() override { return now; }
    void SleepUntil(double until) override {
        if (until > now) {
            now = until;
        }
    }
    void Advance(double seconds) { now += seconds; }

private:
    double now = 0;
};

} // namespace zorvan

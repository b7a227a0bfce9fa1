#include "ui/animation/UITimer.h"

#include "core/Rx.h"

#include <chrono>

namespace zorvan::UITimer {

Disposable After(double seconds, std::function<void()> action) {
    if (seconds <= 1e-4) {
        action();
        return Disposable();
    }
    // Frames advance the clock in whole microseconds, so three frames of 1/30 s make 99,999 of them: a timer due
    // within a tenth of a millisecond of a frame fires in that frame, as a tween ending there does.
    auto delay = std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(seconds - 1e-4));
    return Rx::Timer(delay).Subscribe([action = std::move(action)](int64_t) { action(); });
}

} // namespace zorvan::UITimer

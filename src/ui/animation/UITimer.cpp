#include "ui/animation/UITimer.h"

#include "core/Rx.h"

#include <chrono>

namespace zorvan::UITimer {

Disposable After(double seconds, std::function<void()> action) {
    if (seconds <= 0) {
        action();
        return Disposable();
    }
    auto delay = std::chrono::duration_cast<Scheduler::Duration>(std::chrono::duration<double>(seconds));
    return Rx::Timer(delay).Subscribe([action = std::move(action)](int64_t) { action(); });
}

} // namespace zorvan::UITimer

/*
 * Runs a timer on LsManager::FrameTime: Start sets the first due time, Simulate triggers for as
 * long as the due time has been reached, and disposal completes the observer.
 */
#include "battle/lockstep/LsTimer.h"

#include "battle/lockstep/LsManager.h"

namespace zorvan {

LsTimer::LsTimer(SubscriberPtr<int32_t> observer, FixedPoint interval)
    : observer(std::move(observer)), interval(interval), triggerTime(LsManager::FrameTime()) {}

void LsTimer::Start(FixedPoint delay) {
    if (delay <= FixedPoint::Zero) {
        Trigger();
    } else {
        triggerTime += delay;
    }
}

void LsTimer::Simulate() {
    while (!IsDisposed() && triggerTime <= LsManager::FrameTime()) {
        Trigger();
    }
}

void LsTimer::Trigger() {
    // The observer may dispose this timer while it is notified.
    auto keep = KeepAlive();
    if (observer) {
        observer->OnNext(triggerCounter);
    }
    ++triggerCounter;
    if (interval > FixedPoint::Zero) {
        // Counted from the due time, not the current frame, so late frames cause no drift: values
        // due at 0.04 and 0.08 both come in a frame at 0.1.
        triggerTime += interval;
    } else {
        Dispose();
    }
}

void LsTimer::OnDispose() {
    // Emptied before completing, so that a call back into the timer finds no observer.
    SubscriberPtr<int32_t> done = std::move(observer);
    observer.reset();
    if (done) {
        done->OnCompleted();
    }
}

} // namespace zorvan

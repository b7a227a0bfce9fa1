/*
 * Releases a subscription's resources once, whichever thread disposes first, and calls their
 * Dispose outside the lock so they may call back in.
 */
#include "core/Subscriber.h"

#include "core/ExceptionMessage.h"
#include "core/Log.h"

namespace zorvan::detail {

void SubscriptionState::Dispose() {
    ended.store(true, std::memory_order_release);
    std::vector<Disposable> releasing;
    {
        std::lock_guard lock(mutex);
        // Tests released rather than ended, because End() sets ended before a terminal
        // notification and the resources still have to go afterwards.
        if (released)
            return;
        released = true;
        releasing.swap(resources);
    }
    for (auto& resource : releasing)
        resource.Dispose();
}

void SubscriptionState::Add(Disposable resource) {
    {
        std::lock_guard lock(mutex);
        if (!released) {
            resources.push_back(std::move(resource));
            return;
        }
    }
    resource.Dispose();
}

void ReportUnhandledError(const std::exception_ptr& error) {
    Log::Error("[Rx] Unhandled error in a stream: {}", ExceptionMessage(error));
}

} // namespace zorvan::detail

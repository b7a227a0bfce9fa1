/*
 * Producers append closures under one mutex, and the drain takes the whole list at once and runs
 * it unlocked.
 */
#include "core/MainQueue.h"

#include "core/Log.h"

#include <exception>

namespace zorvan {

MainQueue& MainQueue::Instance() {
    static MainQueue queue;
    return queue;
}

void MainQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex);
    pending.push_back(std::move(work));
}

int MainQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        // Holding the lock only for the swap lets running work call `Post` without deadlocking on
        // this non-recursive mutex.
        std::lock_guard lock(mutex);
        batch.swap(pending);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& error) {
            Log::Error("[MainQueue] {}", error.what());
        }
    }
    return static_cast<int>(batch.size());
}

bool MainQueue::Empty() const {
    std::lock_guard lock(mutex);
    return pending.empty();
}

} // namespace zorvan

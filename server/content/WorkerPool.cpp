#include "server/content/WorkerPool.h"

namespace zorvan {

WorkerPool::WorkerPool(size_t most) : most(most == 0 ? 1 : most) {
    std::lock_guard lock(mutex);
    for (size_t i = 0; i < std::min(this->most, Ready); ++i) {
        ++arriving;
        threads.emplace_back([this] { Work(); });
    }
}

WorkerPool::~WorkerPool() {
    shutdown();
}

void WorkerPool::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
    }
    wake.notify_one();
}

void WorkerPool::shutdown() {
    std::unique_lock lock(mutex);
    stopping = true;
    wake.notify_all();
    // No thread starts another once the pool stops, so the list is complete when those on their way are in it.
    wake.wait(lock, [this] { return starting == 0; });
    std::vector<std::thread> joining = std::move(threads);
    lock.unlock();
    for (std::thread& thread : joining) {
        thread.join();
    }
}

void WorkerPool::Work() {
    std::unique_lock lock(mutex);
    --arriving;
    while (true) {
        ++idle;
        wake.wait(lock, [this] { return !jobs.empty() || stopping; });
        --idle;
        if (jobs.empty()) {
            return;
        }
        std::function<void()> job = std::move(jobs.front());
        jobs.pop_front();
        // The worker that takes the last idle place starts the next one, outside the lock, so that the thread
        // that accepts connections never waits for a thread to start. A thread on its way counts as idle; once it
        // has arrived it may take the last place itself, also before its starter has put it in the list.
        bool more = idle == 0 && arriving == 0 && !stopping && threads.size() + starting < most;
        if (more) {
            ++starting;
            ++arriving;
        }
        lock.unlock();
        if (more) {
            std::thread next([this] { Work(); });
            lock.lock();
            threads.push_back(std::move(next));
            --starting;
            lock.unlock();
            wake.notify_all();
        }
        job();
        lock.lock();
    }
}

} // namespace zorvan

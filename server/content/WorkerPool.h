#pragma once

#include <httplib.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zorvan {

/// The jobs of an HTTP server, one per connection: a job starts at once on an idle thread, and a new thread is
/// ready whenever the last idle one takes a job, so that a job waits only while `most` others run. A thread once
/// started stays for later jobs until the pool shuts down.
class WorkerPool final : public httplib::TaskQueue {
public:
    explicit WorkerPool(size_t most);
    ~WorkerPool() override;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void enqueue(std::function<void()> job) override;
    /// Lets the threads finish the jobs queued and joins them.
    void shutdown() override;

private:
    void Work();

    /// Threads started with the pool.
    static constexpr size_t Ready = 8;

    const size_t most;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> threads;
    size_t idle = 0;
    size_t starting = 0; ///< threads started outside the lock and not yet in `threads`
    size_t arriving = 0; ///< threads started that have not yet looked for a job
    bool stopping = false;
};

} // namespace zorvan

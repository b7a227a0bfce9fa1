#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace zorvan {

/// The one hand-over from worker threads (calls, downloads, stream readers) to the game thread. Any thread may
/// `Post`; the frame loop calls `Drain` once a frame on the game thread, which runs the posted work in order.
class MainQueue {
public:
    static MainQueue& Instance();

    void Post(std::function<void()> work);

    /// Runs what was posted before this call; work posted while draining waits for the next drain.
    /// Returns the number of items run.
    int Drain();

    bool Empty() const;

private:
    mutable std::mutex mutex;
    std::vector<std::function<void()>> pending;
};

} // namespace zorvan

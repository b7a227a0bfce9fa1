#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zorvan {

/// The messages waiting for one stream, written in order by a thread of their own, so that whoever queues a message
/// never waits for a slow reader and no two writes are ever pending at once. `Stream::Write` is the stream's blocking
/// write; once it fails, the rest is dropped.
template <typename Message, typename Stream>
class WriteQueue {
public:
    explicit WriteQueue(Stream& stream) : stream(stream), writer([this] { Run(); }) {}
    ~WriteQueue() { Close(); }
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    void Push(const Message& message) {
        {
            std::lock_guard lock(mutex);
            if (closed) {
                return;
            }
            queue.push_back(message);
        }
        wake.notify_one();
    }

    /// Writes what is queued, then stops.
    void Close() {
        {
            std::lock_guard lock(mutex);
            closed = true;
        }
        wake.notify_one();
        if (writer.joinable()) {
            writer.join();
        }
    }

private:
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return closed || !queue.empty(); });
            if (queue.empty()) {
                return;
            }
            Message message = std::move(queue.front());
            queue.pop_front();
            lock.unlock();
            bool written = stream.Write(message);
            lock.lock();
            if (!written) {
                queue.clear();
                closed = true;
            }
        }
    }

    Stream& stream;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Message> queue;
    bool closed = false;
    std::thread writer;
};

} // namespace zorvan

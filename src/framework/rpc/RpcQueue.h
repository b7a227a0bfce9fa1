#pragma once

#include <grpcpp/completion_queue.h>

#include <functional>
#include <memory>
#include <thread>

namespace zorvan {

/// The completion queue that every call of the client runs on, drained by one thread of its own. What completes
/// there runs on that thread: handlers only note the outcome and hand it to the main queue.
class RpcQueue {
public:
    static RpcQueue& Instance();
    ~RpcQueue();
    RpcQueue(const RpcQueue&) = delete;
    RpcQueue& operator=(const RpcQueue&) = delete;

    grpc::CompletionQueue* Queue() { return &queue; }

    /// A tag for one operation: `done` runs on the queue's thread with the operation's `ok` when it completes.
    static void* Tag(std::function<void(bool ok)> done);

private:
    RpcQueue();
    void Drain();

    grpc::CompletionQueue queue;
    std::thread thread;
};

} // namespace zorvan

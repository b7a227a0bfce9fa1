#include "framework/rpc/RpcQueue.h"

#include "core/MainQueue.h"

namespace zorvan {

RpcQueue& RpcQueue::Instance() {
    // The main queue must outlive this one, whose last completions still post to it.
    MainQueue::Instance();
    static RpcQueue instance;
    return instance;
}

RpcQueue::RpcQueue() : thread([this] { Drain(); }) {}

RpcQueue::~RpcQueue() {
    queue.Shutdown();
    thread.join();
}

void* RpcQueue::Tag(std::function<void(bool ok)> done) {
    return new std::function<void(bool)>(std::move(done));
}

void RpcQueue::Drain() {
    void* tag = nullptr;
    bool ok = false;
    while (queue.Next(&tag, &ok)) {
        std::unique_ptr<std::function<void(bool)>> done(static_cast<std::function<void(bool)>*>(tag));
        (*done)(ok);
    }
}

} // namespace zorvan

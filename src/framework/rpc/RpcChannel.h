#pragma once

#include <grpcpp/channel.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace zorvan {

/// The game server's channel with the number of calls still running on it, so that closing it can wait for them.
class RpcChannel {
public:
    explicit RpcChannel(std::shared_ptr<grpc::Channel> channel) : channel(std::move(channel)) {}

    const std::shared_ptr<grpc::Channel>& Grpc() const { return channel; }

    /// Any thread.
    void CallStarted();
    void CallEnded();
    bool IsIdle() const;
    /// Blocks until no call runs on the channel.
    void WaitIdle() const;

private:
    std::shared_ptr<grpc::Channel> channel;
    mutable std::mutex mutex;
    mutable std::condition_variable idle;
    int running = 0;
};

} // namespace zorvan

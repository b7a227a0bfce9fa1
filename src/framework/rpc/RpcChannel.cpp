/*
 * Counts running calls under one mutex; the call that brings the count down to zero wakes the
 * threads blocked in WaitIdle.
 */
#include "framework/rpc/RpcChannel.h"

namespace zorvan {

void RpcChannel::CallStarted() {
    std::lock_guard lock(mutex);
    ++running;
}

void RpcChannel::CallEnded() {
    std::lock_guard lock(mutex);
    if (--running == 0) {
        idle.notify_all();
    }
}

bool RpcChannel::IsIdle() const {
    std::lock_guard lock(mutex);
    return running == 0;
}

void RpcChannel::WaitIdle() const {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return running == 0; });
}

} // namespace zorvan

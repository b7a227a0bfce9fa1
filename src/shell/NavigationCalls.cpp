#include "shell/NavigationCalls.h"

#include "framework/rpc/PurchaseCall.h"
#include "framework/rpc/RpcManager.h"
#include "protocol/player/flag.grpc.pb.h"

namespace zorvan {
namespace {

NavigationCalls Remote() {
    NavigationCalls calls;
    calls.addUnlockStory = [](const proto::StoryReq& request) {
        return RpcManager::Call(&proto::Flag::Stub::PrepareAsyncAddUnlockStory, request);
    };
    calls.addReadStory = [](const proto::StoryReq& request) {
        // A first reading pays its reward: every retry carries the same id, so that a lost answer is given again.
        return PurchaseCall(&proto::Flag::Stub::PrepareAsyncAddReadStory, request);
    };
    return calls;
}

NavigationCalls& Installed() {
    static NavigationCalls calls = Remote();
    return calls;
}

} // namespace

const NavigationCalls& NavigationCalls::Current() {
    return Installed();
}

void NavigationCalls::Install(NavigationCalls calls) {
    NavigationCalls remote = Remote();
    Installed().addUnlockStory = calls.addUnlockStory ? std::move(calls.addUnlockStory) : remote.addUnlockStory;
    Installed().addReadStory = calls.addReadStory ? std::move(calls.addReadStory) : remote.addReadStory;
}

} // namespace zorvan

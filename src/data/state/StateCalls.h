#pragma once

#include "core/InvalidOperationError.h"
#include "core/Observable.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/friends.pb.h"
#include "protocol/player/profile.pb.h"

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace zorvan {

/// One unary call: the stream of its reply for a request. Cold, like every call stream: subscribing sends it.
template <typename Request, typename Reply>
using RemoteCall = std::function<Observable<Reply>(const Request&)>;

/// The server calls that the state sends by itself (the friend lists and the screen tutorial mask). The running
/// client installs calls that go through the remote-call manager with retry on, so that only failures left to the
/// caller reach the state; tests install their own.
struct StateCalls {
    RemoteCall<proto::EmptyMessage, proto::FriendsListResp> friendList;
    RemoteCall<proto::EmptyMessage, proto::FriendsListResp> confirmList;
    RemoteCall<proto::SearchListReq, proto::FriendsListResp> searchList;
    RemoteCall<proto::UpdateFriendReq, proto::FriendsListResp> updateFriendList;
    RemoteCall<proto::EmptyMessage, proto::AcceptAllResp> acceptAll;
    RemoteCall<proto::EmptyMessage, proto::EmptyMessage> refuseAll;
    RemoteCall<proto::TutorialStep, proto::EmptyMessage> setScreenTutorial;

    static StateCalls& Current();
    static void Install(StateCalls calls);

    /// The stream of `call` with `request`; one that fails with `InvalidOperationError` when no call is installed.
    template <typename Request, typename Reply>
    static Observable<Reply> Send(const RemoteCall<Request, Reply>& call, const Request& request,
                                  std::string_view name) {
        if (!call) {
            return Rx::Throw<Reply>(InvalidOperationError(fmt::format("No call {} is installed.", name)));
        }
        return call(request);
    }
};

} // namespace zorvan

#pragma once

#include "core/Observable.h"
#include "protocol/common/common.pb.h"
#include "protocol/player/flag.pb.h"

#include <functional>

namespace zorvan {

/// The story calls that navigation makes on its own: the first story of a new player and an event's story. They
/// go through the remote-call manager with retry on; tests put their own in place.
struct NavigationCalls {
    std::function<Observable<proto::EmptyMessage>(const proto::StoryReq&)> addUnlockStory;
    std::function<Observable<proto::ItemEntity>(const proto::StoryReq&)> addReadStory;

    /// The installed calls, or the remote-call manager's when none are.
    static const NavigationCalls& Current();
    /// Empty functions go back to the remote-call manager.
    static void Install(NavigationCalls calls);
};

} // namespace zorvan

#pragma once

#include "core/Observable.h"
#include "protocol/lockstep/lockstep.pb.h"

namespace zorvan {

/// The room client's side of a two-player battle, as the frame driver's remote loop sees it.
class RemoteFrameLink {
public:
    virtual ~RemoteFrameLink() = default;

    /// The frames the room server sends, already handed to the game thread.
    virtual Observable<proto::GameFrame> Frames() = 0;
    /// Tells the room that this client has loaded the battle.
    virtual void SendResourceReady() = 0;
    /// Sends one of this client's inputs up the frame stream.
    virtual void SendUserInput(const proto::UserInput& input) = 0;
};

} // namespace zorvan

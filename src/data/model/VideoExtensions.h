#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "engine/video/VideoClip.h"

#include <functional>
#include <memory>

namespace zorvan {

class VideoPlayer;

/// Playing a clip and learning when it has ended.
namespace ExtensionMethods {

/// True for no player, and for one that is prepared and not playing; false while it still prepares or plays.
bool IsPlayingStopped(const VideoPlayer* player);

/// One signal, then completion, in the first frame after subscription in which `IsPlayingStopped` holds. A player
/// that goes away counts as stopped.
Observable<Signal> ObserveEnd(VideoPlayer& player);

/// At subscription: listens once for the player's prepared notice, which calls `onPrepare` (when given) and starts
/// playing unless the player already plays; then sets `clip` and prepares it (`prepare`) or plays it. Ends as
/// `ObserveEnd`. Leaving early drops the listener.
Observable<Signal> PlayAndObserveEnd(VideoPlayer& player, std::shared_ptr<const VideoClip> clip, bool prepare,
                                     std::function<void()> onPrepare = nullptr);

} // namespace ExtensionMethods
} // namespace zorvan

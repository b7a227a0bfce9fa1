/*
 * Turns the callback events of a VideoPlayer into observables. Each public function names one
 * event and a conversion for its arguments, and Observe does the shared work: subscribing adds a
 * listener to the event, and disposing the subscription removes it by its id. Nothing touches the
 * event until someone subscribes, and two subscribers have two listeners.
 */
#pragma once

#include "core/Observable.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Ref.h"
#include "engine/video/VideoPlayer.h"

#include <cstdint>
#include <string>

namespace zorvan::GlobalExtensionMethods {

namespace detail {

/// A stream of one event of a player: each subscription listens while it lasts; nothing is kept for later
/// subscribers, and the stream never ends by itself.
template <typename T, typename... Args, typename Convert>
Observable<T> Observe(VideoPlayer& player, Delegate<Args...> VideoPlayer::*event, Convert convert) {
    // The stream may be kept longer than the player, so it holds a Ref that can be tested instead
    // of the reference.
    Ref<VideoPlayer> target(&player);
    return Observable<T>([target, event, convert](const SubscriberPtr<T>& down) {
        // Subscribing after the player is gone yields a silent stream, with neither a value nor an
        // end.
        if (!target) {
            return;
        }
        int id = ((*target).*event).AddListener([down, convert](Args... args) { down->OnNext(convert(args...)); });
        // Tied to the subscriber, so the listener goes when the subscription does. The player is
        // looked up again because it may have been destroyed in between, and its event with it.
        down->Add(Disposable([target, event, id] {
            if (VideoPlayer* live = target.Get()) {
                (live->*event).RemoveListener(id);
            }
        }));
    });
}

} // namespace detail

inline Observable<double> ObserveClockResyncOccurred(VideoPlayer& player) {
    return detail::Observe<double>(player, &VideoPlayer::clockResyncOccurred, [](double seconds) { return seconds; });
}
inline Observable<std::string> ObserveErrorReceived(VideoPlayer& player) {
    // The message is returned by value, so subscribers get their own string and not a reference
    // into the event's arguments.
    return detail::Observe<std::string>(player, &VideoPlayer::errorReceived,
                                        [](const std::string& message) { return message; });
}
inline Observable<VideoPlayer*> ObserveFrameDropped(VideoPlayer& player) {
    // The event passes a reference, which a stream cannot carry as its value, so the address is
    // sent. It is a plain pointer: a subscriber that stores it must not use it after the player is
    // destroyed.
    return detail::Observe<VideoPlayer*>(player, &VideoPlayer::frameDropped, [](VideoPlayer& p) { return &p; });
}
inline Observable<int64_t> ObserveFrameReady(VideoPlayer& player) {
    return detail::Observe<int64_t>(player, &VideoPlayer::frameReady, [](int64_t frame) { return frame; });
}
inline Observable<VideoPlayer*> ObserveLoopPointReached(VideoPlayer& player) {
    return detail::Observe<VideoPlayer*>(player, &VideoPlayer::loopPointReached, [](VideoPlayer& p) { return &p; });
}
inline Observable<VideoPlayer*> ObservePrepareCompleted(VideoPlayer& player) {
    return detail::Observe<VideoPlayer*>(player, &VideoPlayer::prepareCompleted, [](VideoPlayer& p) { return &p; });
}
inline Observable<VideoPlayer*> ObserveSeekCompleted(VideoPlayer& player) {
    return detail::Observe<VideoPlayer*>(player, &VideoPlayer::seekCompleted, [](VideoPlayer& p) { return &p; });
}
inline Observable<VideoPlayer*> ObserveStarted(VideoPlayer& player) {
    return detail::Observe<VideoPlayer*>(player, &VideoPlayer::started, [](VideoPlayer& p) { return &p; });
}

} // namespace zorvan::GlobalExtensionMethods

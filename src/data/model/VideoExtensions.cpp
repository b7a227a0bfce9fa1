/*
 * Plays a clip and reports its end by polling the player once per frame. `PlayAndObserveEnd` does
 * its work at subscription: it hooks the prepared notice, starts the player and then hands over to
 * `ObserveEnd`, which waits for `IsPlayingStopped`. Both hold the player through a `Ref` and ask
 * it again at each use, because the player may go away meanwhile.
 */
#include "data/model/VideoExtensions.h"

#include "core/Rx.h"
#include "engine/scene/Ref.h"
#include "engine/video/VideoPlayer.h"

namespace zorvan::ExtensionMethods {

bool IsPlayingStopped(const VideoPlayer* player) {
    // Without the prepared check, a player still loading its clip would look finished in the first
    // frame. A prepared but paused player counts as stopped too.
    return !player || (player->IsPrepared() && !player->IsPlaying());
}

Observable<Signal> ObserveEnd(VideoPlayer& player) {
    Ref<VideoPlayer> target(&player);
    return Rx::EveryFrame().First([target](int64_t) { return IsPlayingStopped(target.Get()); }).Select([](int64_t) {
        return Signal{};
    });
}

Observable<Signal> PlayAndObserveEnd(VideoPlayer& player, std::shared_ptr<const VideoClip> clip, bool prepare,
                                     std::function<void()> onPrepare) {
    Ref<VideoPlayer> target(&player);
    return Observable<Signal>([target, clip, prepare, onPrepare](const SubscriberPtr<Signal>& down) {
        VideoPlayer* live = target.Get();
        if (!live) {
            down->OnNext(Signal{});
            down->OnCompleted();
            return;
        }
        // Shared with the listener so that only the first notice acts. It is set before
        // `onPrepare` runs, so a notice raised from inside that callback is ignored as well.
        auto heard = std::make_shared<bool>(false);
        // Registered before the clip is set and prepared, so the notice can't come before someone
        // listens.
        int id = live->prepareCompleted.AddListener([heard, onPrepare](VideoPlayer& prepared) {
            if (*heard) {
                return;
            }
            *heard = true;
            if (onPrepare) {
                onPrepare();
            }
            if (!prepared.IsPlaying()) {
                prepared.Play();
            }
        });
        // Tied to the subscriber, so the listener goes when the subscription ends, by completion
        // or by leaving early.
        down->Add(Disposable([target, id] {
            if (VideoPlayer* still = target.Get()) {
                still->prepareCompleted.RemoveListener(id);
            }
        }));
        live->SetClip(clip);
        if (prepare) {
            live->Prepare();
        } else {
            live->Play();
        }
        down->Add(ObserveEnd(*live).Subscribe([down](const Signal& signal) { down->OnNext(signal); },
                                              [down](std::exception_ptr error) { down->OnError(error); },
                                              [down] { down->OnCompleted(); }));
    });
}

} // namespace zorvan::ExtensionMethods

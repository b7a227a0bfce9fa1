/*
 * Passes a state's exit and its animator's end on to delegates and to a stream created on first
 * request.
 */
#include "engine/animation/StateBehaviour.h"

namespace zorvan {

Observable<Signal> StateExitObserver::ObserveExit() {
    if (!exits) {
        exits = std::make_shared<Subject<Signal>>();
    }
    return exits->AsObservable();
}

void StateExitObserver::OnExit(Animator&, int) {
    isPlaying = false;
    onExit.Invoke();
    // The local copy keeps the subject alive while its subscribers run.
    if (auto keep = exits) {
        keep->OnNext(Signal{});
    }
}

void StateExitObserver::OnAnimatorDestroyed() {
    onDestroyed.Invoke();
    if (auto keep = exits) {
        keep->OnCompleted();
    }
}

} // namespace zorvan

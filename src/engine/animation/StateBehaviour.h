#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "core/Subject.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Animator;

/// Code that sits on a state of an animator graph and hears when the state is entered, played and left. Every
/// animator has its own copies. Written in a graph as an element inside the state, by its registered name.
class StateBehaviour : public DataObject {
public:
    virtual void OnEnter(Animator& animator, int layer) {}
    virtual void OnTick(Animator& animator, int layer) {}
    virtual void OnExit(Animator& animator, int layer) {}
    /// The animator that owns this copy is going away.
    virtual void OnAnimatorDestroyed() {}
};

/// Reports each time its state is left. Whoever starts the state sets `isPlaying`; leaving clears it, then
/// `onExit` runs and the exit stream emits; when the animator goes away, `onDestroyed` runs and the stream completes.
class StateExitObserver : public CloneableData<StateExitObserver, StateBehaviour> {
public:
    StateExitObserver() = default;
    /// A copy starts with no listeners and no stream of its own.
    StateExitObserver(const StateExitObserver& other) : isPlaying(other.isPlaying) {}
    StateExitObserver& operator=(const StateExitObserver&) = delete;

    bool isPlaying = false;
    Delegate<> onExit;
    Delegate<> onDestroyed;

    /// Emits at each exit of the state from the first call on; every call returns the same stream.
    Observable<Signal> ObserveExit();

    void OnExit(Animator&, int) override;
    void OnAnimatorDestroyed() override;

    static void Reflect(TypeBuilder<StateExitObserver>&) {}

private:
    std::shared_ptr<Subject<Signal>> exits;
};

} // namespace zorvan

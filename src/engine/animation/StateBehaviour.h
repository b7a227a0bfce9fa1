#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

class Animator;

/// Code that sits on a state of an animator graph and hears when the state is entered, played and left. Every
/// animator has its own copies. Written in a graph as an element inside the state, by its registered name.
class StateBehaviour : public DataObject {
public:
    virtual void OnStateEnter(Animator& animator, int layer) {}
    virtual void OnStateUpdate(Animator& animator, int layer) {}
    virtual void OnStateExit(Animator& animator, int layer) {}
    /// The animator that owns this copy is going away.
    virtual void OnAnimatorDestroyed() {}
};

/// Reports each time its state is left. Whoever starts the state sets `isPlaying`; leaving clears it, then
/// `onExit` runs; `onDestroyed` runs when the animator goes away.
class StateExitObserver : public CloneableData<StateExitObserver, StateBehaviour> {
public:
    bool isPlaying = false;
    Event<> onExit;
    Event<> onDestroyed;

    void OnStateExit(Animator&, int) override {
        isPlaying = false;
        onExit.Invoke();
    }
    void OnAnimatorDestroyed() override { onDestroyed.Invoke(); }

    static void Reflect(TypeBuilder<StateExitObserver>&) {}
};

} // namespace zorvan

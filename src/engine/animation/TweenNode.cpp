/*
 * Keeps a tween's clock: it turns a position on the timeline into a pass and a time within that
 * pass, renders it and runs the callbacks that are due. The runner moves the position through
 * `Goto`, and derived nodes supply the content through `Begin`, `Render` and their rewind and end
 * hooks. Callbacks may kill the tween, so `killed` is read again after calls that can run outside
 * code. Ending is final: `Kill` reports it, `Drop` stays silent.
 */
#include "engine/animation/TweenNode.h"

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace zorvan {

namespace {

// An object counts as going when any ancestor is being destroyed, since it goes with that
// ancestor.
bool IsGoing(const Object* object) {
    for (; object; object = object->Parent()) {
        if (object->IsDestroying()) {
            return true;
        }
    }
    return false;
}

} // namespace

double TweenNode::Span() const {
    if (loops < 0) {
        return std::numeric_limits<double>::infinity();
    }
    // A delay of 0.5 and three passes of 1 s span 3.5 s; zero loops count as one pass.
    return delay + static_cast<double>(duration) * std::max(loops, 1);
}

void TweenNode::SetOwner(Object& owner) {
    // Remembers that there was an owner, so that an emptied reference later reads as gone and not
    // as unowned.
    owned = true;
    ownerObject = Ref<Object>(&owner);
    ownerComponent = nullptr;
}

void TweenNode::SetOwner(Component& owner) {
    owned = true;
    ownerComponent = Ref<Component>(&owner);
    ownerObject = nullptr;
}

bool TweenNode::OwnerGone() const {
    if (!owned) {
        return false;
    }
    if (Component* component = ownerComponent.Get()) {
        return component->IsDestroying() || IsGoing(&component->GetObject());
    }
    if (Object* object = ownerObject.Get()) {
        return IsGoing(object);
    }
    return true;
}

bool TweenNode::TargetGone() const {
    return std::any_of(guards.begin(), guards.end(), [](const auto& guard) { return !guard->target; });
}

float TweenNode::Progress(double local, Ease fallback) const {
    // A pass of no length is at its end at once, which also avoids dividing by zero.
    double t = duration > 0 ? local / duration : 1;
    t = std::clamp(t, 0.0, 1.0);
    if (!curve.Empty()) {
        return curve.Evaluate(static_cast<float>(t));
    }
    return EaseValue(ease == Ease::Unset ? fallback : ease, static_cast<float>(t));
}

double TweenNode::PassLocal(int pass, double local) const {
    if (loopType == LoopType::Yoyo && pass % 2 == 1) {
        // Odd passes run backward: 0.5 s into pass 1 of a 2 s tween shows the state at 1.5 s.
        return duration - local;
    }
    return local;
}

void TweenNode::FinishPasses(int upTo) {
    while (passesDone < upTo) {
        // Shows the exact end of each pass even when one long frame jumps over it.
        Render(PassLocal(passesDone, duration));
        if (killed) {
            return;
        }
        ++passesDone;
        onPassComplete.Invoke();
        if (killed) {
            return;
        }
        // Yoyo passes go on from where the last one ended, so just restarting ones rewind their
        // content.
        if (loopType == LoopType::Restart) {
            RewindContent();
        }
    }
}

void TweenNode::Goto(double newPosition) {
    if (killed) {
        return;
    }
    auto keep = shared_from_this(); // a callback may drop the last handle
    newPosition = std::max(newPosition, 0.0);
    bool forward = newPosition >= position;
    position = newPosition;
    if (!started) {
        if (newPosition + TimeEpsilon < delay) {
            return;
        }
        started = true;
        if (!begun) {
            begun = true;
            Begin();
            if (speedBased) {
                // From here on `duration` holds seconds; clearing the flag keeps a replay from
                // converting it again. A distance of 6 at speed 3 gives 2 s.
                speedBased = false;
                double speed = duration;
                duration = speed > 0 ? static_cast<float>(Distance() / speed) : 0;
            }
        }
        if (!everStarted) {
            everStarted = true;
            onStart.Invoke();
            if (killed) {
                return;
            }
        }
    }
    int count = loops < 0 ? INT_MAX : std::max(loops, 1);
    double t = std::max(newPosition - delay, 0.0);
    double d = duration;
    int pass = 0;
    double local = 0;
    bool last = false;
    if (d <= TimeEpsilon) {
        // A pass of no length: every pass is over at once.
        pass = count == INT_MAX ? 0 : count - 1;
        local = d;
        last = true;
    } else if (count != INT_MAX && t >= d * count - TimeEpsilon) {
        // At the very end the division would name a pass after the last with local time 0, so the
        // last pass is held at its end.
        pass = count - 1;
        local = d;
        last = true;
    } else {
        // With duration 1 and no delay, position 2.2 gives pass 2 at 0.2 s; passes 0 and 1 are
        // finished first.
        pass = static_cast<int>(std::floor((t + TimeEpsilon) / d));
        local = std::max(t - pass * d, 0.0);
    }
    if (forward) {
        FinishPasses(pass);
        if (killed) {
            return;
        }
    } else {
        // Going back reopens later passes, so their callbacks run again on the way forward.
        passesDone = std::min(passesDone, pass);
        if (!last) {
            completed = false;
        }
    }
    Render(PassLocal(pass, local));
    if (killed) {
        return;
    }
    if (completed) {
        return;
    }
    onUpdate.Invoke();
    if (killed) {
        return;
    }
    if (last && forward) {
        completed = true;
        passesDone = count;
        onPassComplete.Invoke();
        if (killed) {
            return;
        }
        onComplete.Invoke();
    }
}

void TweenNode::Rewind() {
    position = 0;
    started = false;
    completed = false;
    passesDone = 0;
    RewindContent();
    // Start values and the start callback are kept from the first run; before `Begin` there is
    // nothing to show.
    if (begun) {
        Render(PassLocal(0, 0));
    }
}

void TweenNode::Kill(bool complete) {
    if (killed) {
        return;
    }
    auto keep = shared_from_this();
    if (complete && !completed) {
        if (loops < 0) {
            // Makes an endless tween finite, so that `Span` has an end to go to.
            loops = passesDone + 1;
        }
        Goto(Span());
        // A completion callback may already have killed the tween, and that call ran the ending.
        if (killed) {
            return;
        }
    }
    killed = true;
    EndContent(false);
    onKill.Invoke();
}

void TweenNode::Drop() {
    if (!killed) {
        killed = true;
        EndContent(true);
    }
}

} // namespace zorvan

/*
 * Forwards calls on tween and sequence handles to the shared node that does the work. An empty
 * handle skips the call and still returns itself, so a chain of setters needs no checks. Settings
 * are plain writes into the node, which reads them once the runner steps it. Completion is offered
 * as a stream built on the node's own complete and kill listeners.
 */
#include "engine/animation/Tween.h"

namespace zorvan {

Tween& Tween::SetEase(Ease ease) {
    if (node) {
        node->ease = ease;
    }
    return *this;
}

Tween& Tween::SetCurve(Curve curve) {
    if (node) {
        node->curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (node) {
        // Negative and NaN delays both become 0, since neither is greater than 0.
        node->delay = seconds > 0 ? seconds : 0;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (node) {
        // Any negative count becomes -1, the endless mark. A count of 0 is stored as it is, but
        // the node runs it as one pass.
        node->loops = count < 0 ? -1 : count;
        node->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (node) {
        node->unscaledTime = unscaled;
    }
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (node) {
        // Sets just a flag; the node turns `duration` from a speed into seconds when the tween
        // starts, once the distance is known.
        node->speedBased = speedBased;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (node) {
        node->timeScale = scale;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (node) {
        node->target = target;
    }
    return *this;
}

Tween& Tween::SetOwner(Object& owner) {
    if (node) {
        node->SetOwner(owner);
    }
    return *this;
}

Tween& Tween::SetOwner(Component& owner) {
    if (node) {
        node->SetOwner(owner);
    }
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (node) {
        // Listeners add up, so calling this twice runs both callbacks.
        node->onStart.AddListener(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (node) {
        node->onUpdate.AddListener(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnPassComplete(std::function<void()> callback) {
    if (node) {
        node->onPassComplete.AddListener(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (node) {
        node->onComplete.AddListener(std::move(callback));
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (node) {
        node->onKill.AddListener(std::move(callback));
    }
    return *this;
}

void Tween::Pause() {
    if (node) {
        node->SetPaused(true);
    }
}

void Tween::Play() {
    if (node) {
        node->SetPaused(false);
    }
}

void Tween::Kill(bool complete) {
    if (node) {
        node->Kill(complete);
    }
}

Observable<Signal> Tween::Completion() const {
    // The stream shares ownership of the node, so a late subscriber can still learn how the tween
    // ended.
    std::shared_ptr<TweenNode> tween = node;
    return Observable<Signal>([tween](const SubscriberPtr<Signal>& down) {
        // An ended or empty tween answers at once: with a signal if it had completed, otherwise
        // with just the end of the stream.
        if (!tween || !tween->IsActive()) {
            if (tween && tween->IsComplete()) {
                down->OnNext(Signal{});
            }
            down->OnCompleted();
            return;
        }
        // Weak, because the node's listeners hold `down` and `down` holds this disposable; a
        // shared pointer would close a cycle that keeps them all alive.
        std::weak_ptr<TweenNode> weak = tween;
        int completed = tween->onComplete.AddListener([down] {
            down->OnNext(Signal{});
            down->OnCompleted();
        });
        int killed = tween->onKill.AddListener([down] { down->OnCompleted(); });
        // Unsubscribing takes both listeners off, so a tween that runs on no longer calls a
        // subscriber that has left.
        down->Add(Disposable([weak, completed, killed] {
            if (auto alive = weak.lock()) {
                alive->onComplete.RemoveListener(completed);
                alive->onKill.RemoveListener(killed);
            }
        }));
    });
}

Sequence& Sequence::Append(const Tween& tween) {
    if (node) {
        // The node's answer is dropped: a refused part leaves the sequence as it was and the chain
        // carries on.
        Node()->Append(tween.Shared());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (node) {
        Node()->Join(tween.Shared());
    }
    return *this;
}

Sequence& Sequence::Insert(double at, const Tween& tween) {
    if (node) {
        Node()->Insert(at, tween.Shared());
    }
    return *this;
}

Sequence& Sequence::AppendWait(double seconds) {
    if (node) {
        Node()->AppendWait(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependWait(double seconds) {
    if (node) {
        Node()->PrependWait(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCall(std::function<void()> callback) {
    if (node) {
        Node()->AppendCall(std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCall(double at, std::function<void()> callback) {
    if (node) {
        Node()->InsertCall(at, std::move(callback));
    }
    return *this;
}

} // namespace zorvan

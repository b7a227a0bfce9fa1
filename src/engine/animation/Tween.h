#pragma once

#include "core/Observable.h"
#include "core/Signal.h"
#include "engine/animation/SequenceNode.h"
#include "engine/animation/TweenNode.h"

#include <functional>
#include <memory>

namespace zorvan {

/// A handle to a running tween. Copies share the tween; an empty handle, or one whose tween has ended, ignores
/// every call. Setters return the handle so that a tween can be set up where it is made:
///
///   Tweens::MoveLocal(ship, {0, 0, 2}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
///
/// Settings take effect only before the tween starts, which is in the frame it was made.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenNode> node) : node(std::move(node)) {}

    TweenNode* Node() const { return node.get(); }
    const std::shared_ptr<TweenNode>& Shared() const { return node; }
    explicit operator bool() const { return node != nullptr; }

    Tween& SetEase(Ease ease);
    Tween& SetCurve(Curve curve);
    Tween& SetDelay(float seconds);
    /// `count` passes, -1 without end.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    /// The length given when the tween was made becomes a speed in units per second (standalone tweens only).
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetTimeScale(float scale);
    Tween& SetTarget(const void* target);
    /// Ends the tween, without callbacks, once the owner is being destroyed.
    Tween& SetOwner(Object& owner);
    Tween& SetOwner(Component& owner);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnPassComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Pause();
    void Play();
    /// Ends the tween; with `complete` it first jumps to its end and runs its completion.
    void Kill(bool complete = false);
    void Complete() { Kill(true); }

    bool IsActive() const { return node && node->IsActive(); }
    bool IsPlaying() const { return node && node->IsPlaying(); }
    bool IsComplete() const { return node && node->IsComplete(); }
    /// Length of one pass in seconds.
    float Duration() const { return node ? node->duration : 0; }
    double Span() const { return node ? node->Span() : 0; }

    /// One signal when the tween completes, then the end of the stream; a tween killed before its end, or already
    /// ended that way, ends the stream empty. A tween dropped with its owner leaves the stream silent.
    Observable<Signal> Completion() const;

protected:
    std::shared_ptr<TweenNode> node;
};

/// A handle to a sequence; see `SequenceNode`.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceNode> node) : Tween(node) {}

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(double at, const Tween& tween);
    Sequence& AppendWait(double seconds);
    Sequence& PrependWait(double seconds);
    Sequence& AppendCall(std::function<void()> callback);
    Sequence& InsertCall(double at, std::function<void()> callback);

    SequenceNode* Node() const { return static_cast<SequenceNode*>(node.get()); }
};

} // namespace zorvan

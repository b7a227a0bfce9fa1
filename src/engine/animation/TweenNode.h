#pragma once

#include "engine/animation/common/Curve.h"
#include "engine/animation/common/Ease.h"
#include "engine/scene/Delegate.h"
#include "engine/scene/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zorvan {

class Component;
class Object;
class TweenRunner;

enum class LoopType {
    /// Every pass runs from the start to the end.
    Restart,
    /// Passes alternate forward and backward.
    Yoyo,
};

/// The working part of a tween or a sequence; code holds it through a `Tween` or `Sequence` handle.
///
/// A tween's timeline is its delay followed by `loops` passes of `duration` seconds. Its position moves forward by
/// the frame's scaled (or unscaled) delta times `timeScale`; a tween made during a frame starts in that frame at
/// position 0, so it completes in the first frame whose time reaches its creation time plus its whole span.
/// Positions within `TimeEpsilon` of a boundary count as on it, so that 12 frames of 1/30 s make 0.4 s.
class TweenNode : public std::enable_shared_from_this<TweenNode> {
public:
    static constexpr double TimeEpsilon = 1e-5;

    virtual ~TweenNode() = default;

    // Settings; changed only before the tween starts.
    float delay = 0;
    /// Seconds of one pass; for a speed-based tween the speed in units per second, until the tween starts.
    float duration = 0;
    Ease ease = Ease::Unset;
    /// Replaces `ease` when it has keys; evaluated over [0, 1].
    Curve curve;
    /// Number of passes; -1 repeats without end.
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    bool speedBased = false;
    float timeScale = 1;
    /// What `TweenRunner::Kill(target)` matches; typed tweens set it to the object or component they change.
    const void* target = nullptr;

    Delegate<> onStart;
    Delegate<> onUpdate;
    /// After each pass, the last one included.
    Delegate<> onPassComplete;
    Delegate<> onComplete;
    /// When the tween ends, by completing or by being killed; never when it is dropped because its owner or its
    /// target went away.
    Delegate<> onKill;

    bool IsActive() const { return !killed; }
    bool IsComplete() const { return completed; }
    bool IsPlaying() const { return !killed && !paused && !completed; }
    bool IsPaused() const { return paused; }
    bool IsStarted() const { return started; }
    void SetPaused(bool value) { paused = value; }
    /// Seconds from the start of the delay to the end of the last pass; infinite for endless loops.
    double Span() const;
    double Position() const { return position; }

    /// Ends the tween. With `complete`, it first goes to its end (an endless one to the end of its current pass)
    /// and runs its completion callbacks.
    void Kill(bool complete);
    /// Ends without any callback: the owner or a target went away.
    void Drop();

    /// Binds the tween to an owner: once the owner is being destroyed, the tween is dropped.
    void SetOwner(Object& owner);
    void SetOwner(Component& owner);
    /// Whether the owner, when there is one, is being destroyed or gone.
    bool OwnerGone() const;
    /// Whether something the tween writes into has gone.
    bool TargetGone() const;
    /// Adds something the tween writes into; once it is gone, the tween is dropped.
    void Guard(const Referable& thing) { guards.push_back(thing.RefHandle()); }

protected:
    /// Called once, when the tween first reaches the end of its delay: takes start values from the target.
    virtual void Begin() {}
    /// The distance a speed-based tween covers; read right after `Begin`.
    virtual double Distance() const { return 0; }
    /// Shows the state `local` seconds into a pass, 0 <= local <= duration.
    virtual void Render(double local) = 0;
    /// Back to the start of the timeline, without callbacks; a sequence also rewinds its parts.
    virtual void RewindContent() {}
    /// After the tween was killed (`silently` when dropped); a sequence ends its parts the same way.
    virtual void EndContent(bool silently) {}
    /// Eased progress of `local` seconds into a pass.
    float Progress(double local, Ease fallback) const;

private:
    friend class SequenceNode;
    friend class TweenRunner;

    void Goto(double newPosition);
    void Rewind();
    void FinishPasses(int upTo);
    double PassLocal(int pass, double local) const;

    std::vector<std::shared_ptr<RefBlock>> guards;
    Ref<Object> ownerObject;
    Ref<Component> ownerComponent;
    bool owned = false;

    bool begun = false;
    bool started = false;
    bool everStarted = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool inSequence = false;
    int passesDone = 0;
    double position = 0;
    int64_t createdFrame = 0;
};

} // namespace zorvan

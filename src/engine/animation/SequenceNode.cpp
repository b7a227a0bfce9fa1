/*
 * Plays other tweens as parts at fixed offsets on one timeline. Parts are added before the start,
 * and Place grows `duration` to cover them while `lastStart` remembers where Join puts the next
 * one. Render then turns the sequence's own time into a local time for each part.
 */
#include "engine/animation/SequenceNode.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace zorvan {

namespace {

/// A part of no length that only calls back.
class CallbackNode final : public TweenNode {
protected:
    void Render(double) override {}
};

} // namespace

bool SequenceNode::Accepts(const std::shared_ptr<TweenNode>& node) {
    if (!node || node.get() == this) {
        Log::Error("[Tweens] a sequence cannot hold itself or nothing");
        return false;
    }
    if (IsStarted() || !IsActive()) {
        Log::Error("[Tweens] parts must be added before the sequence starts");
        return false;
    }
    if (node->inSequence || node->IsStarted() || !node->IsActive()) {
        Log::Error("[Tweens] a tween that runs or belongs to a sequence cannot be added to another");
        return false;
    }
    return true;
}

// Nothing is changed unless the node is accepted. With a duration of 2, a part that spans 3 placed
// at 1 makes the duration 4 and `lastStart` 1.
bool SequenceNode::Place(double at, const std::shared_ptr<TweenNode>& node) {
    if (!Accepts(node)) {
        return false;
    }
    // An endless part would leave the sequence without a finite duration.
    if (node->loops < 0) {
        Log::Warning("[Tweens] an endless tween in a sequence plays one pass");
        node->loops = 1;
    }
    if (node->speedBased) {
        // The distance is only known when it starts, so inside a sequence the speed is taken as the length.
        node->speedBased = false;
    }
    node->inSequence = true;
    at = std::max(at, 0.0);
    parts.push_back({node, at});
    lastStart = at;
    duration = static_cast<float>(std::max<double>(duration, at + node->Span()));
    return true;
}

bool SequenceNode::Append(const std::shared_ptr<TweenNode>& node) {
    return Place(duration, node);
}

bool SequenceNode::Join(const std::shared_ptr<TweenNode>& node) {
    return Place(lastStart, node);
}

bool SequenceNode::Insert(double at, const std::shared_ptr<TweenNode>& node) {
    return Place(at, node);
}

bool SequenceNode::AppendWait(double seconds) {
    if (IsStarted()) {
        Log::Error("[Tweens] parts must be added before the sequence starts");
        return false;
    }
    // Join after a wait starts together with the wait, Append after it: a wait of 1 at duration 2
    // puts them at 2 and 3.
    lastStart = duration;
    duration = static_cast<float>(duration + std::max(seconds, 0.0));
    return true;
}

bool SequenceNode::PrependWait(double seconds) {
    if (IsStarted()) {
        Log::Error("[Tweens] parts must be added before the sequence starts");
        return false;
    }
    seconds = std::max(seconds, 0.0);
    // All offsets and `lastStart` move by the same amount, so the parts keep their distances and a
    // later Join still meets its partner.
    for (Part& part : parts) {
        part.at += seconds;
    }
    lastStart += seconds;
    duration = static_cast<float>(duration + seconds);
    return true;
}

bool SequenceNode::AppendCall(std::function<void()> callback) {
    return InsertCall(duration, std::move(callback));
}

bool SequenceNode::InsertCall(double at, std::function<void()> callback) {
    auto node = std::make_shared<CallbackNode>();
    // The callback hangs on the completion of a part without length, so it runs when the
    // sequence's time reaches that part.
    node->onComplete.AddListener(std::move(callback));
    double keep = lastStart;
    if (!Place(at, node)) {
        return false;
    }
    lastStart = keep; // a callback is not something to join
    return true;
}

void SequenceNode::Render(double local) {
    double time = duration > 0 ? Progress(local, Ease::Linear) * duration : 0;
    auto keep = parts; // a callback may add to or end this sequence
    for (const Part& part : keep) {
        if (!IsActive()) {
            return;
        }
        if (!part.node->IsActive()) {
            continue;
        }
        if (part.node->TargetGone()) {
            part.node->Drop(); // the rest of the sequence plays on without it
            continue;
        }
        double relative = time - part.at;
        if (relative < -TimeEpsilon) {
            // The time lies before this part. If it has already started, playback has moved back
            // past its beginning, so it is returned to its start; otherwise it is left untouched.
            if (part.node->IsStarted()) {
                part.node->Goto(0);
            }
            continue;
        }
        part.node->Goto(std::max(relative, 0.0));
    }
}

void SequenceNode::RewindContent() {
    // Last first, so that where parts share a property the earliest part's start value is the one left.
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        if (it->node->IsActive()) {
            it->node->Rewind();
        }
    }
}

void SequenceNode::EndContent(bool silently) {
    // The copy keeps the parts alive and the loop valid if ending one of them changes `parts`.
    auto keep = parts;
    for (const Part& part : keep) {
        if (silently) {
            part.node->Drop();
        } else {
            part.node->Kill(false);
        }
    }
}

} // namespace zorvan

#pragma once

#include "engine/animation/TweenNode.h"

#include <functional>
#include <memory>
#include <vector>

namespace zorvan {

/// Tweens placed on one timeline. Each part starts at its own time on it; the sequence's pass lasts until the last
/// part ends, and an empty sequence has a pass of no length, so it completes at once. The sequence's ease bends
/// its own time (linear unless set). Parts call back in timeline order, before the sequence's own callbacks.
class SequenceNode : public TweenNode {
public:
    /// Each returns false (and logs why) when the tween cannot be added: it is running, in another sequence, is
    /// this sequence, or the sequence has started.
    bool Append(const std::shared_ptr<TweenNode>& node);
    /// Starts with the part appended or inserted last.
    bool Join(const std::shared_ptr<TweenNode>& node);
    bool Insert(double at, const std::shared_ptr<TweenNode>& node);
    bool AppendWait(double seconds);
    /// Moves every part later by `seconds`.
    bool PrependWait(double seconds);
    bool AppendCall(std::function<void()> callback);
    bool InsertCall(double at, std::function<void()> callback);

    size_t PartCount() const { return parts.size(); }

protected:
    void Render(double local) override;
    void RewindContent() override;
    void EndContent(bool silently) override;

private:
    struct Part {
        std::shared_ptr<TweenNode> node;
        double at = 0;
    };

    bool Accepts(const std::shared_ptr<TweenNode>& node);
    bool Place(double at, const std::shared_ptr<TweenNode>& node);

    std::vector<Part> parts;
    double lastStart = 0;
};

} // namespace zorvan

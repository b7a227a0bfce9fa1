#pragma once

#include "engine/animation/TweenNode.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace zorvan {

class World;

/// Advances every tween of one world once per frame, in the frame's update phase, after the components' updates.
/// It lives on an object of the persistent scene and goes with the world; tweens still running then end without
/// callbacks.
class TweenRunner : public Component {
public:
    /// The runner of `world`, made on first use.
    static TweenRunner& Of(World& world);

    /// Starts running `node`; it takes its first step in this frame when this frame's pass is still to come.
    void Add(const std::shared_ptr<TweenNode>& node);
    /// Ends the running tweens whose target is `target` (not the parts of sequences); returns how many.
    int Kill(const void* target, bool complete = false);
    /// Running tweens whose target is `target`.
    int CountOf(const void* target) const;
    size_t ActiveCount() const;

    /// One pass over the tweens; the frame runs it.
    void Step();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<TweenNode>> nodes;
    int handler = 0;
};

} // namespace zorvan

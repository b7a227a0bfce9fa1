#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

/// One piece of an in or out animation: it animates its target rect when told to play. A process controller
/// starts the pieces; the tweens and timers a piece starts are not tied to it and run to their end.
class UIAnimationBase : public Component {
public:
    Ref<RectTransform> target;
    /// Seconds of one play; set by `PlayAnimation`, or by the piece itself when it computes its own length.
    float duration = 0;
    /// Belongs to an out animation; its rects are recorded for restoring.
    bool isReverse = false;

    /// Starts the piece's tweens now.
    virtual void Animation() = 0;
    /// The rects whose position, size and alpha the piece changes.
    virtual std::vector<Ref<RectTransform>> CollectRect();
    /// True when the piece has written its own length into `duration`, to be used in place of the configured one.
    virtual bool IsUseOwnDuration() { return false; }
    /// Fills the piece's references from its own element, as when it is added to one.
    virtual void Reset();

    /// Stores `duration` and calls `Animation` after `delay` seconds (inside this call for 0). Each call is a run of
    /// its own; a piece destroyed meanwhile is skipped.
    void PlayAnimation(float delay, float duration);

    static void Reflect(TypeBuilder<UIAnimationBase>& type);

protected:
    RectTransform* OwnRect() const;
};

} // namespace zorvan

#pragma once

#include "engine/animation/Tween.h"
#include "engine/animation/common/Ease.h"
#include "engine/canvas/ClipRect.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

namespace zorvan {

/// One small tween of a UI element inside a `UITweenSequence` step: it puts its target into the start state and
/// makes the tween on request; the sequence decides when it plays.
class UITweenerBase : public Component {
public:
    Ease easeType = Ease::OutCirc;
    /// A forward play leaves the tweener's object as it is instead of showing it.
    bool keepAlive = false;
    /// Belongs to the closing steps; also picks the default start and end values.
    bool isReverse = false;

    /// Puts the target into the start state.
    virtual void Init() = 0;
    /// The tween of `duration` seconds, made now; empty when there is nothing to move.
    virtual Tween Play(float duration) = 0;
    /// What the tweener takes from its own object when it is added to an element: its target, mask and defaults.
    virtual void Reset() {}
    /// Recomputes the default start and end values from the settings.
    virtual void OnValueChanged() = 0;

    static void Reflect(TypeBuilder<UITweenerBase>& type);

protected:
    /// Switches `mask` on now and off again `duration` seconds later, so that what grows inside it is clipped.
    static void OpenMaskWindow(const Ref<ClipRect>& mask, float duration);
    /// The clipping mask of the tweener's own object, or none.
    Ref<ClipRect> OwnMask() const;
};

} // namespace zorvan

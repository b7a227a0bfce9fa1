#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "ui/animation/UIAnimationBase.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <vector>

namespace zorvan {

/// A debugging aid: plays its element's UI animation on request, the whole controller or one piece of its own.
class AnimationTriggerDebugger : public Component {
public:
    /// The piece to play, counted from 1, when the element has no controller.
    int index = 1;

    /// The controller's in animation, or piece number `index` with its own duration.
    void Play();
    /// The controller's out animation.
    void PlayReverse();

    static void Reflect(TypeBuilder<AnimationTriggerDebugger>& type);

protected:
    void OnEnable() override;

private:
    Ref<UIAnimationProcessController> _controller;
    std::vector<Ref<UIAnimationBase>> _animations;
};

} // namespace zorvan

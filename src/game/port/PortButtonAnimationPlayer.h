#pragma once

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <functional>
#include <random>

namespace zorvan {

/// Plays a hub button's in, out and reset animations through its animator's triggers "Start", "End" and "Reset",
/// and picks one of three idle loops ("LoopId"). The clips call `OnInAnimationFinished` and
/// `OnOutAnimationFinished` at the end of their in and out states.
class PortButtonAnimationPlayer : public Component {
public:
    Ref<Animator> mainAnimator;
    /// Driven only while its object is active.
    Ref<Animator> campaignAnimator;
    std::function<void()> onInAnimationFinished;
    std::function<void()> onOutAnimationFinished;

    void SetButton(std::function<void()> onIn, std::function<void()> onOut);
    void PlayInAnimation();
    void PlayOutAnimation();
    void ResetAnimator();
    void OnInAnimationFinished();
    void OnOutAnimationFinished();

    static void Reflect(TypeBuilder<PortButtonAnimationPlayer>& type);

private:
    void Trigger(const char* name);
};

} // namespace zorvan

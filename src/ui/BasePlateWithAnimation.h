#pragma once

#include "ui/BasePlate.h"
#include "ui/animation/UIAnimationProcessController.h"

#include <functional>

namespace zorvan {

/// A list plate that plays its in and out animation through its animation controller, when it has one.
template <typename T>
class BasePlateWithAnimation : public BasePlate<T> {
public:
    Ref<UIAnimationProcessController> _commonUIAnimation;

    /// The in animation, parts restored and activated first, input blocked while it plays.
    virtual void PlayAnimation() {
        if (UIAnimationProcessController* animation = _commonUIAnimation.Get()) {
            animation->PlayAnimation({}, 0, true, true, true);
        }
    }
    void SetActive() {
        if (UIAnimationProcessController* animation = _commonUIAnimation.Get()) {
            animation->SetActive();
        }
    }
    /// The out animation with input blocked; its length in seconds, 0 (and `onFinish` at once) without a
    /// controller.
    virtual float PlayReverseAnimation(std::function<void()> onFinish) {
        UIAnimationProcessController* animation = _commonUIAnimation.Get();
        if (!animation) {
            if (onFinish) {
                onFinish();
            }
            return 0;
        }
        return animation->PlayReverseAnimation(std::move(onFinish), 0, true);
    }
};

} // namespace zorvan

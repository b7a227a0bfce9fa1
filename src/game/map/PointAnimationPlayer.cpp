/*
 * Turns calls from the map into animator parameters: triggers for entry and exit, flags for the
 * lasting looks. Entry and tap share one crosshair with a single finish callback, so whichever ran
 * last decides what that callback does.
 */
#include "game/map/PointAnimationPlayer.h"

#include "core/Rx.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "game/map/CrosshairPlayer.h"

#include <chrono>

namespace zorvan {

void PointAnimationPlayer::Reflect(TypeBuilder<PointAnimationPlayer>& type) {
    type.Field("_animator", &PointAnimationPlayer::_animator)
        .Field("_crosshairPlayer", &PointAnimationPlayer::_crosshairPlayer);
}

void PointAnimationPlayer::SetCrosshairPlayer(CrosshairPlayer* player) {
    _crosshairPlayer = player;
}

void PointAnimationPlayer::PlayInAnimation() {
    if (CrosshairPlayer* crosshair = _crosshairPlayer.Get()) {
        // Drops the action of an earlier tap, which this run of the crosshair could otherwise set
        // off again.
        crosshair->onFinish = nullptr;
        crosshair->Play();
    }
    Ref<PointAnimationPlayer> self(this);
    // 0.3 s becomes 300 ms. The entry follows this fixed delay, not the crosshair's end, so it
    // also plays without a crosshair.
    Rx::Timer(std::chrono::milliseconds(static_cast<int>(InDelay * 1000)))
        .Subscribe([self](int64_t) {
            if (self) {
                if (Animator* animator = self->_animator.Get()) {
                    animator->SetTrigger(In);
                }
            }
        })
        .AddTo(Lifetime());
}

void PointAnimationPlayer::PlayOutAnimation() {
    if (Animator* animator = _animator.Get()) {
        animator->SetTrigger(Out);
    }
}

void PointAnimationPlayer::SetActiveAnimation(bool isActive) {
    // The screen gives the marker its graph once built; the look it sets up then is the first.
    if (Animator* animator = _animator.Get(); animator && animator->Valid()) {
        animator->SetBool(IsActive, isActive);
    }
}

void PointAnimationPlayer::PlayClickAnimation(std::function<void()> onFinish) {
    CrosshairPlayer* crosshair = _crosshairPlayer.Get();
    if (!crosshair) {
        // With no crosshair to wait for, the action runs at once and the tap is not lost.
        if (onFinish) {
            onFinish();
        }
        return;
    }
    // Set before playing, so the callback is in place however soon the crosshair ends.
    crosshair->onFinish = std::move(onFinish);
    crosshair->Play();
}

void PointAnimationPlayer::InitPointToShow() {
    if (Animator* animator = _animator.Get()) {
        animator->SetBool(IsComplex, false);
    }
}

} // namespace zorvan

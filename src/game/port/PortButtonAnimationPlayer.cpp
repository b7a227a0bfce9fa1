/*
 * Sends the same triggers to a main and a campaign animator, and passes the ends of their
 * animations on to the callbacks given to SetButton.
 */
#include "game/port/PortButtonAnimationPlayer.h"

#include "engine/scene/Object.h"

namespace zorvan {

void PortButtonAnimationPlayer::Reflect(TypeBuilder<PortButtonAnimationPlayer>& type) {
    type.Field("mainAnimator", &PortButtonAnimationPlayer::mainAnimator)
        .Field("campaignAnimator", &PortButtonAnimationPlayer::campaignAnimator)
        .Method("OnInAnimationFinished", &PortButtonAnimationPlayer::OnInAnimationFinished)
        .Method("OnOutAnimationFinished", &PortButtonAnimationPlayer::OnOutAnimationFinished);
}

void PortButtonAnimationPlayer::SetButton(std::function<void()> onIn, std::function<void()> onOut) {
    onInAnimationFinished = std::move(onIn);
    onOutAnimationFinished = std::move(onOut);
}

void PortButtonAnimationPlayer::Trigger(const char* name) {
    if (Animator* main = mainAnimator.Get()) {
        main->SetTrigger(name);
    }
    // An inactive campaign object is skipped, so it receives neither the trigger nor the loop
    // number.
    if (Animator* campaign = campaignAnimator.Get(); campaign && campaign->GetObject().ActiveInHierarchy()) {
        campaign->SetTrigger(name);
    }
}

void PortButtonAnimationPlayer::PlayInAnimation() {
    Trigger("Start");
    // One generator serves every instance and is seeded on the first call.
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are included, giving 0, 1 or 2. The number is drawn once, so both animators get
    // the same loop.
    int loop = std::uniform_int_distribution<int>(0, 2)(random);
    if (Animator* main = mainAnimator.Get()) {
        main->SetInt("LoopId", loop);
    }
    if (Animator* campaign = campaignAnimator.Get(); campaign && campaign->GetObject().ActiveInHierarchy()) {
        campaign->SetInt("LoopId", loop);
    }
}

void PortButtonAnimationPlayer::PlayOutAnimation() {
    Trigger("End");
}

void PortButtonAnimationPlayer::ResetAnimator() {
    Trigger("Reset");
}

void PortButtonAnimationPlayer::OnInAnimationFinished() {
    // The callbacks are optional; before SetButton the clip's call does nothing.
    if (onInAnimationFinished) {
        onInAnimationFinished();
    }
}

void PortButtonAnimationPlayer::OnOutAnimationFinished() {
    if (onOutAnimationFinished) {
        onOutAnimationFinished();
    }
}

} // namespace zorvan

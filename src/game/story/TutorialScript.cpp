/*
 * Gives the tutorial's steps their shared groundwork: the parts lent by the player, the mask's two
 * states, and the bubbles' way in and out. Init stores the parts and the callback, and Finish
 * hands control back through that callback. A missing mask or bubble is passed over, so a step
 * goes on without it.
 */
#include "game/story/TutorialScript.h"

#include "ui/HollowMask.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void TutorialScript::Init(Ref<HollowMask> givenMask, Ref<UITweenSequence> playerBubble,
                          Ref<UITweenSequence> zazudavBubble, Ref<Label> playerLabel, Ref<Label> zazudavLabel,
                          std::function<void()> finish, Ref<TutorialPlayer> owner) {
    mask = givenMask;
    playerSerifAnimation = playerBubble;
    zazudavSerifAnimation = zazudavBubble;
    playerSerifLabel = playerLabel;
    zazudavSerifLabel = zazudavLabel;
    onFinish = std::move(finish);
    player = owner;
}

void TutorialScript::Finish() {
    // Taken out before the call, so a second Finish does nothing. The callback may also Init this
    // same step again, and clearing afterwards would wipe the new callback.
    std::function<void()> finish = std::move(onFinish);
    onFinish = nullptr;
    if (finish) {
        finish();
    }
}

void TutorialScript::OpenMask() {
    if (HollowMask* cover = mask.Get()) {
        cover->SetDefault();
    }
}

void TutorialScript::CloseMask() {
    if (HollowMask* cover = mask.Get()) {
        cover->SetAllMask();
    }
}

void TutorialScript::PlayIn(const Ref<UITweenSequence>& bubble, std::function<void()> then) {
    if (UITweenSequence* sequence = bubble.Get()) {
        // PlayOut leaves the bubble inactive, so it is switched on again before it plays.
        sequence->GetObject().SetActive(true);
        sequence->Play(std::move(then));
    } else if (then) {
        then();
    }
}

void TutorialScript::PlayOut(const Ref<UITweenSequence>& bubble, std::function<void()> then) {
    if (UITweenSequence* sequence = bubble.Get()) {
        // Gone once played out, so that a bubble the next step does not use stays away.
        sequence->PlayReverse([bubble, then = std::move(then)] {
            if (UITweenSequence* played = bubble.Get()) {
                played->GetObject().SetActive(false);
            }
            // Runs after the bubble is hidden, so a continuation that shows the same bubble again
            // is not undone.
            if (then) {
                then();
            }
        });
    } else if (then) {
        then();
    }
}

} // namespace zorvan

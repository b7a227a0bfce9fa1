#include "game/map/CrosshairPlayer.h"

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "ui/animation/AnimationStack.h"

namespace zorvan {

void CrosshairPlayer::Reflect(TypeBuilder<CrosshairPlayer>& type) {
    type.Field("animator", &CrosshairPlayer::animator).Method("OnFinish", &CrosshairPlayer::OnFinish);
}

void CrosshairPlayer::Play() {
    Log::Debug("Play");
    AnimationStack::Push();
    ++pending;
    if (Animator* target = animator.Get()) {
        target->Play("Play", -1, 0);
    }
}

void CrosshairPlayer::OnFinish() {
    Log::Debug("Finish");
    // A play restarted before its end shares the one end event with the play it cut short.
    while (pending > 0) {
        --pending;
        AnimationStack::Pop();
    }
    if (onFinish) {
        auto run = onFinish;
        run();
    }
}

void CrosshairPlayer::OnDisable() {
    // An animator that stops with its object never reaches the end event.
    while (pending > 0) {
        --pending;
        AnimationStack::Pop();
    }
}

} // namespace zorvan

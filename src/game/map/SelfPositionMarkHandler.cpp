/*
 * Runs the looping effect of the position mark and puts its parts back afterwards. One endless
 * sequence turns the two balls and another grows and fades the two rings; both belong to this
 * component. The balls' resting rotations are recorded on waking, because StopLoop writes them
 * back. Each part is optional and is skipped when its reference is empty.
 */
#include "game/map/SelfPositionMarkHandler.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "ui/animation/UIAnimationExtension.h"

namespace zorvan {

void SelfPositionMarkHandler::Reflect(TypeBuilder<SelfPositionMarkHandler>& type) {
    type.Field("_loopFrame", &SelfPositionMarkHandler::_loopFrame)
        .Field("_outFrame_1", &SelfPositionMarkHandler::_outFrame_1)
        .Field("_outFrame_2", &SelfPositionMarkHandler::_outFrame_2)
        .Field("_ball_1", &SelfPositionMarkHandler::_ball_1)
        .Field("_ball_2", &SelfPositionMarkHandler::_ball_2);
}

// Has to run while the balls are still at rest: called in the middle of a loop, it would record a
// half-turned pose as the one to return to.
void SelfPositionMarkHandler::GetInitialData() {
    if (RectTransform* ball = _ball_1.Get()) {
        a = ball->GetObject().transform.LocalRotation();
    }
    if (RectTransform* ball = _ball_2.Get()) {
        b = ball->GetObject().transform.LocalRotation();
    }
}

void SelfPositionMarkHandler::PlayLoop() {
    if (Object* frame = _loopFrame.Get()) {
        frame->SetActive(true);
    }
    seq1 = Tweens::NewSequence(GetWorld());
    if (RectTransform* ball = _ball_1.Get()) {
        seq1.Join(UIAnimationExtension::SpriteRotate(*ball, 4, true));
    }
    if (RectTransform* ball = _ball_2.Get()) {
        seq1.Join(UIAnimationExtension::SpriteRotate(*ball, 4, true));
    }
    seq1.SetLoops(-1).SetOwner(*this);
    seq2 = Tweens::NewSequence(GetWorld());
    float delay = 0;
    for (const Ref<Image>& ring : {_outFrame_1, _outFrame_2}) {
        if (Image* image = ring.Get()) {
            seq2.Insert(delay, Tweens::Fade(*image, 0, 3));
            seq2.Insert(delay, Tweens::Scale(image->GetObject(), 6.0f, 4));
        }
        // The delay grows even when a ring is missing, so the second ring keeps its 0.3 offset
        // whether or not the first exists.
        delay += 0.3f;
    }
    seq2.SetLoops(-1).SetOwner(*this);
    seq1.Play();
    seq2.Play();
}

void SelfPositionMarkHandler::StopLoop() {
    // The sequences are killed before anything is reset, otherwise a running tween could overwrite
    // the restored values.
    seq1.Kill();
    seq2.Kill();
    if (RectTransform* ball = _ball_1.Get()) {
        ball->GetObject().transform.SetLocalRotation(a);
    }
    if (RectTransform* ball = _ball_2.Get()) {
        ball->GetObject().transform.SetLocalRotation(b);
    }
    for (const Ref<Image>& ring : {_outFrame_1, _outFrame_2}) {
        if (Image* image = ring.Get()) {
            // The rings return to fixed values, scale 1 and the default colour, since
            // GetInitialData records nothing about them.
            image->GetObject().transform.SetLocalScale(glm::vec3(1.0f));
            image->color = Color{};
        }
    }
    if (Object* frame = _loopFrame.Get()) {
        frame->SetActive(false);
    }
}

void SelfPositionMarkHandler::OnDestroy() {
    seq1.Kill();
    seq2.Kill();
}

} // namespace zorvan

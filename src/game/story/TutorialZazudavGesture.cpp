/*
 * Turns taps and drags on the secretary icon into calls on the tutorial player and on the flick
 * guide found in the world. Listening lasts only while the component is enabled. A drag goes from
 * start through moves to end, and the guide's selection at the end decides whether the waiting
 * step is told of a flick or the hint returns for another try.
 */
#include "game/story/TutorialZazudavGesture.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "game/story/TutorialFlickTarget.h"
#include "game/story/TutorialPlayer.h"

namespace zorvan {

void TutorialZazudavGesture::Reflect(TypeBuilder<TutorialZazudavGesture>& type) {
    type.Field("tapGesture", &TutorialZazudavGesture::tapGesture)
        .Field("transformGesture", &TutorialZazudavGesture::transformGesture)
        .Field("gestureAnim", &TutorialZazudavGesture::gestureAnim)
        .Field("allowType", &TutorialZazudavGesture::allowType);
}

// The target type is an interface, so the object is cast across to the Component that `naviScript`
// can hold; Target() casts it back on each use. With none in the world the result is empty.
Ref<Component> TutorialZazudavGesture::FindNavigator(World& world) {
    TutorialFlickTarget* found = world.FindObjectOfType<TutorialFlickTarget>(true);
    return dynamic_cast<Component*>(found);
}

TutorialFlickTarget* TutorialZazudavGesture::Target() const {
    return dynamic_cast<TutorialFlickTarget*>(naviScript.Get());
}

void TutorialZazudavGesture::OnEnable() {
    listeners.Listen(*this, tapGesture.Get(), transformGesture.Get(),
                     {.tap = &TutorialZazudavGesture::OnTap,
                      .dragStart = &TutorialZazudavGesture::OnDragStart,
                      .drag = &TutorialZazudavGesture::OnDrag,
                      .dragEnd = &TutorialZazudavGesture::OnDragEnd});
}

void TutorialZazudavGesture::OnDisable() {
    listeners.Stop();
}

void TutorialZazudavGesture::OnTap() {
    if (TutorialPlayer* owner = player.Get()) {
        // Sends id 0, which a hole step limited to its touch area ignores.
        owner->OnClick(0);
    }
}

void TutorialZazudavGesture::OnDragStart(glm::vec2 position) {
    startPosition = position;
    if (TutorialFlickTarget* guide = Target()) {
        guide->OnTransformStart();
    }
    if (Object* hint = gestureAnim.Get()) {
        hint->SetActive(false);
    }
}

void TutorialZazudavGesture::OnDrag(glm::vec2 position) {
    if (TutorialFlickTarget* guide = Target()) {
        // Passes the whole offset since the start of the drag, not the step since the last event:
        // from (100, 100) to (130, 90) gives (30, -10).
        guide->OnTransformed(position - startPosition);
    }
}

void TutorialZazudavGesture::OnDragEnd() {
    TutorialFlickTarget* guide = Target();
    // With no guide every drag is refused. `allowType` must equal the selection exactly, and the
    // selection is read before the guide is hidden or ended.
    if (!guide || guide->Selection() != allowType) {
        // Not the way the guidance asks: the finger has lifted, so the guide goes, unused; the hint shows again and
        // the step waits.
        if (guide) {
            guide->Hide();
        }
        if (Object* hint = gestureAnim.Get()) {
            hint->SetActive(true);
        }
        return;
    }
    if (TutorialPlayer* owner = player.Get()) {
        // The player hears of the flick before the guide gets OnTransformEnd, so the step's finish
        // is under way while the guide is still in its drag.
        owner->OnFlick();
    }
    guide->OnTransformEnd(true);
}

} // namespace zorvan

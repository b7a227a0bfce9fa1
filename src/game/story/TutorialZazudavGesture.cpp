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

Ref<Component> TutorialZazudavGesture::FindNavigator(World& world) {
    TutorialFlickTarget* found = world.FindObjectOfType<TutorialFlickTarget>(true);
    return dynamic_cast<Component*>(found);
}

TutorialFlickTarget* TutorialZazudavGesture::Target() const {
    return dynamic_cast<TutorialFlickTarget*>(naviScript.Get());
}

void TutorialZazudavGesture::OnEnable() {
    Ref<TutorialZazudavGesture> self(this);
    if (TapGesture* tap = tapGesture.Get()) {
        tapListener = tap->onTap.AddListener([self](glm::vec2) {
            if (self) {
                self->OnTap();
            }
        });
    }
    if (DragGesture* drag = transformGesture.Get()) {
        startListener = drag->onDragStart.AddListener([self](glm::vec2 at) {
            if (self) {
                self->OnDragStart(at);
            }
        });
        moveListener = drag->onDrag.AddListener([self](glm::vec2 at, glm::vec2) {
            if (self) {
                self->OnDrag(at);
            }
        });
        endListener = drag->onDragEnd.AddListener([self](glm::vec2) {
            if (self) {
                self->OnDragEnd();
            }
        });
    }
}

void TutorialZazudavGesture::OnDisable() {
    if (TapGesture* tap = tapGesture.Get()) {
        tap->onTap.RemoveListener(tapListener);
    }
    if (DragGesture* drag = transformGesture.Get()) {
        drag->onDragStart.RemoveListener(startListener);
        drag->onDrag.RemoveListener(moveListener);
        drag->onDragEnd.RemoveListener(endListener);
    }
}

void TutorialZazudavGesture::OnTap() {
    if (TutorialPlayer* owner = player.Get()) {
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
        guide->OnTransformed(position - startPosition);
    }
}

void TutorialZazudavGesture::OnDragEnd() {
    TutorialFlickTarget* guide = Target();
    if (!guide || guide->Selection() != allowType) {
        // Not the way the guidance asks: show the hint again and wait.
        if (Object* hint = gestureAnim.Get()) {
            hint->SetActive(true);
        }
        return;
    }
    if (TutorialPlayer* owner = player.Get()) {
        owner->OnFlick();
    }
    guide->OnTransformEnd(true);
}

} // namespace zorvan

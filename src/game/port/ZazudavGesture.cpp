/*
 * Passes taps on the icon to ZazudavController and drags to the guide in naviScript. A drag
 * remembers where it began, reports its offset on each move, and ends with the guide either acting
 * or just hiding. Its start, moves and normal end each ask the input gate anew, since the gate can
 * close in mid-drag.
 */
#include "game/port/ZazudavGesture.h"

#include "game/port/ZazudavController.h"
#include "game/port/ZazudavNavigator.h"
#include "shell/SceneManager.h"

namespace zorvan {

void ZazudavGesture::Reflect(TypeBuilder<ZazudavGesture>& type) {
    type.Field("tapGesture", &ZazudavGesture::tapGesture)
        .Field("transformGesture", &ZazudavGesture::transformGesture)
        .Field("naviScript", &ZazudavGesture::naviScript);
}

void ZazudavGesture::OnEnable() {
    listeners.Listen(*this, tapGesture.Get(), transformGesture.Get(),
                     {.tap = &ZazudavGesture::OnTap,
                      .dragStart = &ZazudavGesture::OnTransformStarted,
                      .drag = &ZazudavGesture::OnTransformed,
                      .dragEnd = &ZazudavGesture::OnTransformCompleted,
                      .dragCancel = &ZazudavGesture::OnTransformCancelled});
}

void ZazudavGesture::OnDisable() {
    listeners.Stop();
}

void ZazudavGesture::OnTap() {
    // The secretary applies her own checks; the input gate is not asked here.
    if (ZazudavController* secretary = ZazudavController::instance()) {
        secretary->OnTapZazudav();
    }
}

void ZazudavGesture::OnTransformStarted(glm::vec2 position) {
    if (!SceneManager::IsInteractable()) {
        return;
    }
    startPosition = position;
    if (ZazudavNavigator* guide = naviScript.Get()) {
        guide->OnTransformStart();
    }
}

void ZazudavGesture::OnTransformed(glm::vec2 position) {
    ZazudavNavigator* guide = naviScript.Get();
    if (!guide) {
        return;
    }
    if (!SceneManager::IsInteractable()) {
        guide->Hide();
        return;
    }
    // The guide gets the offset from the start, not the step since the last move: from (100, 300)
    // to (100, 220) gives (0, -80), which is upward.
    guide->OnTransformed(position - startPosition);
}

void ZazudavGesture::OnTransformCompleted() {
    ZazudavNavigator* guide = naviScript.Get();
    if (!guide) {
        return;
    }
    if (SceneManager::IsInteractable()) {
        // False marks an ordinary drag, which the guide refuses until the tutorial is finished.
        guide->OnTransformEnd(false);
    } else {
        guide->Hide();
    }
}

void ZazudavGesture::OnTransformCancelled() {
    if (ZazudavNavigator* guide = naviScript.Get()) {
        guide->Hide();
    }
}

} // namespace zorvan

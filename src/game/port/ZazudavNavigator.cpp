/*
 * Turns the direction of a drag into a choice and carries it out when the finger lifts. Each move
 * runs the offset through AngleOf and Classify and lights the matching image; OnTransformEnd acts
 * on the last result. Distance plays no part, only direction.
 */
#include "game/port/ZazudavNavigator.h"

#include "data/state/PersistentDataManager.h"
#include "engine/scene/Object.h"
#include "framework/AudioManager.h"
#include "game/port/ZazudavController.h"

#include <cmath>
#include <numbers>

namespace zorvan {

void ZazudavNavigator::Reflect(TypeBuilder<ZazudavNavigator>& type) {
    type.Field("fullScreen", &ZazudavNavigator::fullScreen).Field("menu", &ZazudavNavigator::menu);
}

float ZazudavNavigator::AngleOf(glm::vec2 offset) {
    // Without this check a zero offset would divide zero by zero below.
    if (offset.x == 0 && offset.y == 0) {
        return 0;
    }
    // Screen rows grow downward; the angle is measured with y upward. 0 - y rather than -y, so that a drag along
    // the axis to the left measures 180 and not -180.
    float length = std::sqrt(offset.x * offset.x + offset.y * offset.y);
    return std::atan2((0.0f - offset.y) / length, offset.x / length) * 180.0f / std::numbers::pi_v<float>;
}

// An offset of (-50, 50), left and down, measures -135 and gives Menu; (30, 40), right and down,
// measures about -53 and cancels.
ZazudavNavigator::eSelection ZazudavNavigator::Classify(float angle) {
    if (angle >= 35 && angle < 145) {
        return eSelection::FullScreen;
    }
    if ((angle >= 145 && angle < 180) || (angle >= -180 && angle < -130)) {
        return eSelection::Menu;
    }
    return eSelection::Cancel;
}

void ZazudavNavigator::Start() {
    if (dragging) {
        return;
    }
    Highlight(eSelection::Cancel);
    GetObject().SetActive(false);
}

void ZazudavNavigator::Highlight(eSelection chosen) {
    if (Image* up = fullScreen.Get()) {
        up->SetEnabled(chosen == eSelection::FullScreen);
    }
    if (Image* left = menu.Get()) {
        left->SetEnabled(chosen == eSelection::Menu);
    }
}

void ZazudavNavigator::OnTransformStart() {
    Highlight(eSelection::Cancel);
    // Clears the choice of the previous drag, so lifting without a move opens nothing.
    selection = eSelection::Cancel;
    dragging = true;
    GetObject().SetActive(true);
}

void ZazudavNavigator::OnTransformed(glm::vec2 offset) {
    selection = Classify(AngleOf(offset));
    Highlight(selection);
}

void ZazudavNavigator::Hide() {
    dragging = false;
    GetObject().SetActive(false);
}

void ZazudavNavigator::OnTransformEnd(bool fromFlickTutorial) {
    // Hiding comes first so that the guide is gone on every return below; it leaves the selection
    // untouched.
    Hide();
    ZazudavController* secretary = ZazudavController::instance();
    if (secretary && secretary->isPlayingConversation) {
        return;
    }
    if (selection == eSelection::Cancel || selection == eSelection::Port) {
        return;
    }
    PersistentDataManager* persistent = PersistentDataManager::instance();
    // Missing save data counts as an unfinished tutorial, and then only the flick tutorial itself
    // may go on.
    bool finished =
        persistent && persistent->tutorialPersistentData && persistent->tutorialPersistentData->isTutorialFinished();
    if (!finished && !fromFlickTutorial) {
        if (AudioManager* audio = AudioManager::instance()) {
            audio->PlaySE(SoundDefine::eSE::ClickError);
        }
        return;
    }
    if (!secretary) {
        return;
    }
    if (selection == eSelection::FullScreen) {
        secretary->OpenZazudavCanvas();
    } else if (secretary->openShortCut) {
        secretary->openShortCut();
    }
}

} // namespace zorvan

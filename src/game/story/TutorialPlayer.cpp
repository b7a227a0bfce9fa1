/*
 * Runs the steps of one guidance in order, each step starting the next through a callback it is
 * given. Build makes the template and Init hides it and notes its original layout; PlayList then
 * shows it and starts at step 0. Play lends each step the same mask, bubbles and labels, and input
 * goes to whichever step is current. After the last step the object is hidden again and the
 * owner's onFinish runs.
 */
#include "game/story/TutorialPlayer.h"

#include "engine/assets/TemplateAsset.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "game/story/TutorialPopupComponent.h"
#include "game/story/TutorialScript.h"
#include "game/story/TutorialZazudavGesture.h"
#include "shell/SceneManager.h"
#include "ui/HollowMask.h"
#include "ui/animation/UITweenSequence.h"

#include <cmath>

namespace zorvan {

// The measurements, currentScript and onFinish are not reflected, because code sets them at run
// time.
void TutorialPlayer::Reflect(TypeBuilder<TutorialPlayer>& type) {
    type.Field("mask", &TutorialPlayer::mask)
        .Field("arrow", &TutorialPlayer::arrow)
        .Field("playerSerifAnimation", &TutorialPlayer::playerSerifAnimation)
        .Field("zazudavSerifAnimation", &TutorialPlayer::zazudavSerifAnimation)
        .Field("playSerifLabel", &TutorialPlayer::playSerifLabel)
        .Field("zazudavSerifLabel", &TutorialPlayer::zazudavSerifLabel)
        .Field("zazudavGesture", &TutorialPlayer::zazudavGesture)
        .Field("popup", &TutorialPlayer::popup)
        .Field("scripts", &TutorialPlayer::scripts)
        .Field("touchArea", &TutorialPlayer::touchArea)
        .Method("OnClick", &TutorialPlayer::OnClick)
        .Method("OnLongPress", &TutorialPlayer::OnLongPress);
}

TutorialPlayer* TutorialPlayer::Build(const TemplateAsset& asset, Object& parent) {
    Object* built = asset.Instantiate(parent.GetWorld(), &parent);
    TutorialPlayer* player = built ? built->GetComponentInChildren<TutorialPlayer>(true) : nullptr;
    if (player) {
        player->Init();
    }
    return player;
}

void TutorialPlayer::Init() {
    // Steps that are already listed keep their order. The check also keeps a second Init from
    // adding the same steps twice.
    if (scripts.empty()) {
        for (TutorialScript* step : GetObject().GetComponentsInChildren<TutorialScript>(true)) {
            scripts.push_back(step);
        }
    }
    GetObject().SetActive(false);
    if (UITweenSequence* bubble = playerSerifAnimation.Get()) {
        if (RectTransform* rect = bubble->GetObject().GetComponent<RectTransform>()) {
            // The distance is kept without its sign, so an anchored y of -120 and one of 120 both
            // give 120. It has to be read before a step moves the bubble, or the moved place would
            // count as the template's.
            playerSerifEdge = std::abs(rect->anchoredPosition.y);
            playerSerifSize = rect->sizeDelta;
        }
    }
    if (Label* words = playSerifLabel.Get()) {
        playerSerifTextSize = words->GetObject().GetOrAddComponent<RectTransform>().sizeDelta;
    }
    if (UITweenSequence* bubble = zazudavSerifAnimation.Get()) {
        if (RectTransform* rect = bubble->GetObject().GetComponent<RectTransform>()) {
            zazudavSerifFoot = rect->anchoredPosition.y;
        }
    }
    if (HollowMask* cover = mask.Get()) {
        cover->SetDefault();
    }
    if (Object* pointer = arrow.Get()) {
        pointer->SetActive(false);
    }
    for (const Ref<UITweenSequence>& bubble : {playerSerifAnimation, zazudavSerifAnimation}) {
        if (UITweenSequence* sequence = bubble.Get()) {
            sequence->ResetParts();
        }
    }
    if (TutorialZazudavGesture* gesture = zazudavGesture.Get()) {
        gesture->player = this;
        gesture->GetObject().SetActive(false);
    }
    if (TutorialPopupComponent* dialog = popup.Get()) {
        dialog->Init();
    }
}

void TutorialPlayer::PlayList() {
    GetObject().SetActive(true);
    for (const Ref<UITweenSequence>& bubble : {playerSerifAnimation, zazudavSerifAnimation}) {
        if (UITweenSequence* sequence = bubble.Get()) {
            sequence->ResetParts();
        }
    }
    if (HollowMask* cover = mask.Get()) {
        cover->SetAllMask();
    }
    // Set before Play, because an empty list ends at once and OnFinish clears the flag; set
    // afterwards, it would stay true with nothing playing.
    isPlaying = true;
    Play(0);
}

void TutorialPlayer::Play(size_t index) {
    // Reached with an empty list, or when the last steps are null: with three steps and the third
    // null, Play(2) goes on to Play(3), which ends the guidance.
    if (index >= scripts.size()) {
        OnFinish();
        return;
    }
    TutorialScript* step = scripts[index].Get();
    if (!step) {
        Play(index + 1);
        return;
    }
    // Set before the step runs. A step may finish inside Excute and so start the next one, and a
    // later assignment would then put the old step back as the current one.
    currentScript = step;
    // The callback can run long after this call, so it holds a Ref and checks it in case the
    // player has gone by then.
    Ref<TutorialPlayer> self(this);
    size_t count = scripts.size();
    // The step gets a new callback on each play, since Finish uses the old one up; this is what
    // lets a list be played again. With three steps, index 0 goes on to Play(1) and index 2 ends
    // the guidance, as 2 + 1 equals 3.
    step->Init(
        mask, playerSerifAnimation, zazudavSerifAnimation, playSerifLabel, zazudavSerifLabel,
        [self, index, count] {
            if (!self) {
                return;
            }
            if (index + 1 == count) {
                self->OnFinish();
            } else {
                self->Play(index + 1);
            }
        },
        self);
    step->Excute();
}

void TutorialPlayer::OnFinish() {
    isPlaying = false;
    GetObject().SetActive(false);
    // Called last, so that an owner that starts the guidance again from here does not have it
    // hidden and marked as ended right after.
    if (onFinish) {
        onFinish();
    }
}

// Clicks and long presses are dropped while the scene manager reports that the game is not
// interactable.
void TutorialPlayer::OnClick(int id) {
    TutorialScript* step = currentScript.Get();
    if (step && SceneManager::IsInteractable()) {
        step->OnClick(id);
    }
}

void TutorialPlayer::OnLongPress() {
    TutorialScript* step = currentScript.Get();
    if (step && SceneManager::IsInteractable()) {
        step->OnLongPress();
    }
}

// Passed on without the interactable check that clicks and long presses go through.
void TutorialPlayer::OnFlick() {
    if (TutorialScript* step = currentScript.Get()) {
        step->OnFlick();
    }
}

} // namespace zorvan

/*
 * Opens and closes the popup of a guidance and lets the current step decide what its buttons do.
 * Init resets and hides the popup, Open shows the frame and plays the optional animation beside
 * it, and Close hides the frame before telling the caller. The frame and the animation may each be
 * missing, and the close callback still runs.
 */
#include "game/story/TutorialPopupComponent.h"

#include "engine/scene/Object.h"
#include "ui/UIPopup.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void TutorialPopupComponent::Reflect(TypeBuilder<TutorialPopupComponent>& type) {
    type.Field("popupFrame", &TutorialPopupComponent::popupFrame)
        .Field("openAnimation", &TutorialPopupComponent::openAnimation)
        .Field("buttons", &TutorialPopupComponent::buttons)
        .Field("content", &TutorialPopupComponent::content)
        .Field("warning", &TutorialPopupComponent::warning);
}

void TutorialPlayerNamePopupComponent::Reflect(TypeBuilder<TutorialPlayerNamePopupComponent>& type) {
    type.Base<TutorialPopupComponent>().Field("input", &TutorialPlayerNamePopupComponent::input);
}

void TutorialPopupComponent::Init() {
    if (UITweenSequence* sequence = openAnimation.Get()) {
        sequence->ResetParts();
    }
    if (UIPopup* frame = popupFrame.Get()) {
        frame->Init();
        frame->GetObject().SetActive(false);
    }
}

void TutorialPopupComponent::Open() {
    if (UIPopup* frame = popupFrame.Get()) {
        frame->GetObject().SetActive(true);
        frame->Open();
    }
    if (UITweenSequence* sequence = openAnimation.Get()) {
        sequence->Play({}, false);
    }
}

void TutorialPopupComponent::Close(std::function<void()> onClosed) {
    // The popup may be gone when the closing ends. Hiding is then skipped, but onClosed still
    // runs, so the guidance does not stall.
    Ref<TutorialPopupComponent> self(this);
    auto hide = [self, onClosed = std::move(onClosed)] {
        if (self) {
            if (UIPopup* frame = self->popupFrame.Get()) {
                frame->GetObject().SetActive(false);
            }
        }
        if (onClosed) {
            onClosed();
        }
    };
    // An open frame closes by its own fade, and openAnimation is not reversed. Without one the
    // animation plays backwards, and with neither the popup is hidden at once.
    UIPopup* frame = popupFrame.Get();
    if (frame && frame->isOpen) {
        // The frame fades out first; the guidance goes on once it has gone.
        frame->SetOnFinishClose(hide);
        frame->Close();
    } else if (UITweenSequence* sequence = openAnimation.Get()) {
        sequence->PlayReverse(hide, false);
    } else {
        hide();
    }
}

void TutorialPopupComponent::SetButton(size_t index, std::function<void()> action) {
    const std::vector<Ref<Button>>* list = &buttons;
    if (list->empty() && popupFrame) {
        list = &popupFrame->buttons;
    }
    // A button the popup does not have is ignored: with one button, index 1 changes nothing.
    if (index >= list->size()) {
        return;
    }
    if (Button* button = (*list)[index].Get()) {
        // Clears the action of an earlier step, which would otherwise run together with the new
        // one.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

} // namespace zorvan

#include "game/story/TutorialPopupComponent.h"

#include "engine/scene/Object.h"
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
    if (Object* frame = popupFrame.Get()) {
        frame->SetActive(false);
    }
}

void TutorialPopupComponent::Open() {
    if (Object* frame = popupFrame.Get()) {
        frame->SetActive(true);
    }
    if (UITweenSequence* sequence = openAnimation.Get()) {
        sequence->Play({}, false);
    }
}

void TutorialPopupComponent::Close(std::function<void()> onClosed) {
    Ref<TutorialPopupComponent> self(this);
    auto hide = [self, onClosed = std::move(onClosed)] {
        if (self) {
            if (Object* frame = self->popupFrame.Get()) {
                frame->SetActive(false);
            }
        }
        if (onClosed) {
            onClosed();
        }
    };
    if (UITweenSequence* sequence = openAnimation.Get()) {
        sequence->PlayReverse(hide, false);
    } else {
        hide();
    }
}

void TutorialPopupComponent::SetButton(size_t index, std::function<void()> action) {
    if (index >= buttons.size()) {
        return;
    }
    if (Button* button = buttons[index].Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

} // namespace zorvan

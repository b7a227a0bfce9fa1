/*
 * Drives two kinds of button rows. MenuHandler addresses its buttons, labels and groups by one
 * slot index; Init clears old listeners and so must run before AddEvent. MenuButtonHandler keeps
 * one button selected: a click stores the index, runs its action and repaints the row. Its Init
 * supplies the actions and collects the images that the repaint uses.
 */
#include "game/port/MenuHandler.h"

#include "core/Log.h"
#include "engine/animation/Tweens.h"
#include "engine/scene/Object.h"
#include "ui/animation/UITweenSequence.h"

namespace zorvan {

void MenuHandler::ButtonText::Reflect(TypeBuilder<ButtonText>& type) {
    type.Field("text", &ButtonText::text).Field("textEn", &ButtonText::textEn);
}

void MenuHandler::Reflect(TypeBuilder<MenuHandler>& type) {
    type.Field("animationCtrl", &MenuHandler::animationCtrl)
        .Field("_buttons", &MenuHandler::_buttons)
        .Field("_textArray", &MenuHandler::_textArray)
        .Field("_buttonCanvasGroup", &MenuHandler::_buttonCanvasGroup)
        .Field("parts", &MenuHandler::parts);
}

void MenuHandler::Init() {
    for (const Ref<Kerzo::CommonButton>& button : _buttons) {
        if (Kerzo::CommonButton* target = button.Get()) {
            target->onClick.RemoveAllListeners();
        }
    }
}

// Adds to the listeners already there, so two calls for one slot run both actions on a click. An
// index past the end is logged and ignored.
void MenuHandler::AddEvent(size_t index, std::function<void()> action) {
    if (index >= _buttons.size()) {
        Log::Warning("_buttons is losing");
        return;
    }
    if (Kerzo::CommonButton* button = _buttons[index].Get()) {
        button->onClick.AddListener(std::move(action));
    }
}

void MenuHandler::SetText(size_t index, const std::string& text, const std::string& textEn) {
    // Checked against the label list alone: buttons, labels and groups are separate lists whose
    // lengths may differ.
    if (index >= _textArray.size()) {
        Log::Warning("_textArray is losing");
        return;
    }
    if (Label* label = _textArray[index].text.Get()) {
        label->SetText(text);
    }
    if (Label* label = _textArray[index].textEn.Get()) {
        label->SetText(textEn);
    }
}

void MenuHandler::HideButton(size_t index) {
    if (index >= _buttonCanvasGroup.size()) {
        Log::Warning("_buttonCanvasGroup is losing");
        return;
    }
    if (CanvasGroup* group = _buttonCanvasGroup[index].Get()) {
        // Alpha only makes the button invisible; the two flags below also stop it from taking
        // touches. The object itself stays active.
        group->SetAlpha(0);
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

void MenuHandler::PlayAnimation(std::function<void()> onComplete) {
    if (UITweenSequence* animation = animationCtrl.Get()) {
        animation->Play(std::move(onComplete));
    } else if (onComplete) {
        // Without a sequence the callback runs at once, so steps that wait for the animation still
        // happen.
        onComplete();
    }
}

void MenuHandler::DesignAnimation() {
    if (parts.empty() || !parts.front()) {
        return;
    }
    Image& first = *parts.front().Get();
    // Ends the previous pulse, so that a repeated call does not leave two sequences changing the
    // same alpha.
    pulse.Kill();
    pulse = Tweens::NewSequence(GetWorld());
    // One cycle lasts 4 seconds, 2 out and 2 in, and -1 repeats it without end. The owner ties the
    // sequence to this component.
    pulse.Append(Tweens::Fade(first, 0, 2).SetEase(Ease::Linear))
        .Append(Tweens::Fade(first, 1, 2).SetEase(Ease::Linear))
        .SetLoops(-1)
        .SetOwner(*this);
}

void MenuHandler::SetButtonSe() {
    for (const Ref<Kerzo::CommonButton>& button : _buttons) {
        if (Kerzo::CommonButton* target = button.Get()) {
            target->seId = SoundDefine::eSE::None;
        }
    }
}

void MenuButtonHandler::Reflect(TypeBuilder<MenuButtonHandler>& type) {
    type.Field("_buttonSprites", &MenuButtonHandler::_buttonSprites)
        .Field("_buttons", &MenuButtonHandler::_buttons)
        .Field("_buttonEnTexts", &MenuButtonHandler::_buttonEnTexts)
        .Method("OnClickSwitchButton", &MenuButtonHandler::OnClickSwitchButton);
}

void MenuButtonHandler::Init(std::vector<std::function<void()>> switchActions) {
    _switchActions = std::move(switchActions);
    // The images are collected on the first call only, while the actions are replaced on each
    // call.
    if (_buttonImages.empty()) {
        for (const Ref<Button>& button : _buttons) {
            Button* target = button.Get();
            // A missing button still adds a null entry, which keeps the image index equal to the
            // button index.
            _buttonImages.push_back(target ? target->GetObject().GetComponent<Image>() : nullptr);
        }
    }
}

void MenuButtonHandler::OnClickSwitchButton(int index) {
    // A click on the selected button does nothing. The index starts at -1, so a first click on
    // button 0 gets through.
    if (index == currentIndex) {
        return;
    }
    // Stored before the action runs, so the action already sees the new index.
    currentIndex = index;
    // An index without an action still changes the selection. With three buttons, index 5 runs
    // nothing and leaves all three painted as unselected.
    if (index >= 0 && index < static_cast<int>(_switchActions.size()) && _switchActions[index]) {
        _switchActions[index]();
    }
    UpdateButton(index);
}

// Only repaints: currentIndex stays as it is and no action runs.
void MenuButtonHandler::UpdateButton(int index) {
    for (size_t i = 0; i < _buttons.size(); ++i) {
        bool selected = static_cast<int>(i) == index;
        // Sprite 0 is the normal look and 1 the selected one; with fewer than two the images are
        // left alone.
        if (i < _buttonImages.size() && _buttonImages[i] && _buttonSprites.size() >= 2) {
            _buttonImages[i]->sprite = _buttonSprites[selected ? 1 : 0];
        }
        Color colour = selected ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
        if (Button* button = _buttons[i].Get()) {
            if (Label* label = button->GetObject().GetComponentInChildren<Label>(true)) {
                label->color = colour;
            }
        }
        if (i < _buttonEnTexts.size()) {
            if (Label* english = _buttonEnTexts[i].Get()) {
                english->color = colour;
            }
        }
    }
}

} // namespace zorvan

#pragma once

#include "engine/animation/Tween.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"
#include "ui/widgets/CommonButton.h"

#include <functional>
#include <vector>

namespace zorvan {

class UITweenSequence;

/// The button view of a room menu: its buttons with their two labels, the groups that hide them, and the
/// decorations, the first of which pulses once the view is in.
class MenuHandler : public Component {
public:
    struct ButtonText {
        Ref<Label> text;
        Ref<Label> textEn;
        static void Reflect(TypeBuilder<ButtonText>& type);
    };

    Ref<UITweenSequence> animationCtrl;
    /// Each waits on the input gate and sounds its own click.
    std::vector<Ref<Kerzo::CommonButton>> _buttons;
    std::vector<ButtonText> _textArray;
    std::vector<Ref<CanvasGroup>> _buttonCanvasGroup;
    std::vector<Ref<Image>> parts;

    /// Drops every listener of the buttons.
    void Init();
    void AddEvent(size_t index, std::function<void()> action);
    void SetText(size_t index, const std::string& text, const std::string& textEn);
    /// Hides the button: clear, and touches pass through.
    void HideButton(size_t index);
    void PlayAnimation(std::function<void()> onComplete);
    /// The pulse of the first decoration: out over 2 s and in again, without end.
    void DesignAnimation();
    /// Silences the buttons' own click, for menus whose actions sound for themselves.
    void SetButtonSe();

    static void Reflect(TypeBuilder<MenuHandler>& type);

private:
    Sequence pulse;
};

/// A row of switch buttons of which one is selected.
class MenuButtonHandler : public Component {
public:
    int currentIndex = -1;
    std::vector<std::shared_ptr<const SpriteAsset>> _buttonSprites;
    std::vector<Ref<Button>> _buttons;
    std::vector<Ref<Label>> _buttonEnTexts;
    std::vector<Ref<Image>> _buttonImages;
    std::vector<std::function<void()>> _switchActions;

    void Init(std::vector<std::function<void()>> switchActions);
    void OnClickSwitchButton(int index);
    void UpdateButton(int index);

    static void Reflect(TypeBuilder<MenuButtonHandler>& type);
};

} // namespace zorvan

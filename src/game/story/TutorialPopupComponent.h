#pragma once

#include "engine/canvas/Button.h"
#include "engine/input/InputField.h"
#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"
#include "engine/text/Label.h"

#include <functional>
#include <vector>

namespace zorvan {

class UIPopup;
class UITweenSequence;

/// The popup of a guidance template: the shared popup frame with a text, a warning and the frame's first two
/// buttons, which the guidance's steps take over.
class TutorialPopupComponent : public Component {
public:
    Ref<UIPopup> popupFrame;
    /// Plays with the frame's own fade; optional.
    Ref<UITweenSequence> openAnimation;
    /// The buttons the steps take over; the frame's own when none are named.
    std::vector<Ref<Button>> buttons;
    Ref<Label> content;
    Ref<Label> warning;

    void Init();
    void Open();
    /// Plays the frame out and hides it, then `onClosed`.
    void Close(std::function<void()> onClosed);
    /// Replaces what button `index` does (0 the left, 1 the right).
    void SetButton(size_t index, std::function<void()> action);

    static void Reflect(TypeBuilder<TutorialPopupComponent>& type);
};

/// The naming popup: the guidance popup with a text field.
class TutorialPlayerNamePopupComponent : public TutorialPopupComponent {
public:
    Ref<InputField> input;

    static void Reflect(TypeBuilder<TutorialPlayerNamePopupComponent>& type);
};

} // namespace zorvan

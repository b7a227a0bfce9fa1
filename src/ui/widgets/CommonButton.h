#pragma once

#include "engine/canvas/Button.h"
#include "engine/render/Color.h"
#include "framework/SoundDefine.h"

#include <optional>

namespace zorvan {

class Label;

namespace Kerzo {

/// The game's button: every tap passes the global input gate first, so a double tap during a call or an animation
/// starts nothing twice. A tap on a switched-off button (`isEnabled`) sounds the error cue instead of acting, and
/// the caption greys while the engine's interactable flag is off.
class CommonButton : public Button {
public:
    /// Played on an accepted tap; `None` plays nothing.
    SoundDefine::eSE seId = SoundDefine::eSE::ClickOK;
    /// Off: a tap sounds the error cue and does nothing, the look stays as it is.
    bool isEnabled = true;
    /// Taps need only the relaxed gate, which ignores calls in flight and screen changes (root popup buttons).
    bool ignoreInteractable = false;

    /// The caption: the first label below the button, inactive ones included, found on first use; null when none.
    Label* label();

    void OnPointerClick(PointerEvent& event) override;
    /// A tap made by code or bound in a template: always the strict gate, then `onClick`.
    void CallClick();

    static void Reflect(TypeBuilder<CommonButton>& type);

protected:
    void Awake() override;
    void Update() override;

private:
    /// Steps 2 and 3 of a tap: false when it stops here.
    bool PassesGate(bool gateOpen);
    void FollowInteractable();

    Ref<Label> cachedLabel;
    Color labelColor{1, 1, 1, 1};
    std::optional<bool> shownInteractable;
};

} // namespace Kerzo
} // namespace zorvan

/*
 * Adds a click sound, an input gate and a caption colour to the plain button. Pointer clicks and
 * CallClick both go through PassesGate before they play the sound and raise the click, while
 * Update keeps the caption in step with the interactable state.
 */
#include "ui/widgets/CommonButton.h"

#include "core/Log.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/widgets/InputGate.h"
#include "ui/widgets/UISound.h"

namespace zorvan::Kerzo {

void CommonButton::Reflect(TypeBuilder<CommonButton>& type) {
    type.Base<Button>()
        .Field("seId", &CommonButton::seId)
        .Field("isEnabled", &CommonButton::isEnabled)
        .Field("ignoreInteractable", &CommonButton::ignoreInteractable)
        .Method("CallClick", &CommonButton::CallClick);
}

Label* CommonButton::label() {
    // Only a found label is cached; without one the search is repeated on the next call.
    if (!cachedLabel) {
        cachedLabel = Ref<Label>(GetObject().GetComponentInChildren<Label>(true));
    }
    return cachedLabel.Get();
}

void CommonButton::Awake() {
    Button::Awake();
    isEnabled = true;
    // The normal colour must be saved before FollowInteractable runs, as that may already paint
    // the caption in the disabled colour.
    if (Label* caption = label()) {
        labelColor = caption->color;
    }
    FollowInteractable();
}

void CommonButton::Update() {
    Button::Update();
    FollowInteractable();
}

void CommonButton::FollowInteractable() {
    bool on = Interactable();
    // Repaints only on a change, so a caption colour set elsewhere stays until the state next
    // flips.
    if (shownInteractable == on) {
        return;
    }
    shownInteractable = on;
    if (Label* caption = label()) {
        caption->color = on ? labelColor : colors.disabledColor;
    }
}

bool CommonButton::PassesGate(bool gateOpen) {
    // The gate comes first, so a click during blocked input is only logged, while one on a
    // disabled button plays the error sound.
    if (!gateOpen) {
        Log::Info("multiple click, blocked");
        return false;
    }
    if (!isEnabled || !IsInteractable()) {
        UISound::Play(SoundDefine::eSE::ClickError);
        return false;
    }
    return true;
}

void CommonButton::OnPointerClick(PointerEvent& event) {
    bool gate = ignoreInteractable ? InputGate::IsInteractableWhenAnimation() : InputGate::IsInteractable();
    if (!PassesGate(gate)) {
        return;
    }
    UISound::Play(seId);
    Button::OnPointerClick(event);
}

void CommonButton::CallClick() {
    // Uses the ordinary gate even when ignoreInteractable is set; that flag affects pointer clicks
    // only.
    if (!PassesGate(InputGate::IsInteractable())) {
        return;
    }
    UISound::Play(seId);
    onClick.Invoke();
}

} // namespace zorvan::Kerzo

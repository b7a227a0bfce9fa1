/*
 * Turns a tap into an onClick call; taps and clicks made by code share Click, so both meet the
 * same checks.
 */
#include "engine/canvas/Button.h"

namespace zorvan {

void Button::Reflect(TypeBuilder<Button>& type) {
    type.Base<Selectable>().Field("onClick", &Button::onClick).Method("Click", &Button::Click);
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

void Button::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick.Invoke();
    }
}

} // namespace zorvan

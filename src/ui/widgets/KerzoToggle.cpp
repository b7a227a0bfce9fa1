/*
 * Shows an observable on/off state as a background picture and text colours, and passes on
 * accepted taps. A tap does not write `isOn`: it goes out through `onValueChanged`, a listener
 * such as the group sets `isOn`, and the subscription made in `Awake` then repaints the tab.
 */
#include "ui/widgets/KerzoToggle.h"

#include "engine/canvas/Image.h"
#include "engine/scene/Object.h"
#include "engine/text/Label.h"
#include "ui/widgets/InputGate.h"
#include "ui/widgets/KerzoToggleGroup.h"

namespace zorvan::Kerzo {

void KerzoToggle::Reflect(TypeBuilder<KerzoToggle>& type) {
    type.Field("target", &KerzoToggle::target)
        .Field("children", &KerzoToggle::children)
        .Field("defaultSprite", &KerzoToggle::defaultSprite)
        .Field("highLightSprite", &KerzoToggle::highLightSprite)
        .Field("defaultFontColor", &KerzoToggle::defaultFontColor)
        .Field("highLightFontColor", &KerzoToggle::highLightFontColor)
        .Field("toggleGroup", &KerzoToggle::toggleGroup)
        .Field("label", &KerzoToggle::label)
        .Field("isEnable", &KerzoToggle::isEnable)
        .Method("SetEnable", &KerzoToggle::SetEnable)
        .Method("SetUnEnable", &KerzoToggle::SetUnEnable);
}

void KerzoToggle::Awake() {
    // Filled before the subscription below, which paints the current state at once and needs the
    // list complete.
    if (children.empty()) {
        for (Graphic* graphic : GetObject().GetComponentsInChildren<Graphic>(true)) {
            children.emplace_back(graphic);
        }
    }
    // The callback holds a `Ref` and checks it, so a call after the toggle is gone does nothing.
    Ref<KerzoToggle> self(this);
    isOn.Subscribe([self](bool on) {
            if (KerzoToggle* toggle = self.Get()) {
                toggle->Present(on);
            }
        })
        .AddTo(Lifetime());
    if (KerzoToggleGroup* group = toggleGroup.Get()) {
        group->RegisterToggle(*this);
    }
}

void KerzoToggle::PresentColors(bool on) {
    for (Ref<Graphic>& child : children) {
        if (Graphic* graphic = child.Get()) {
            graphic->color = on ? highLightFontColor : defaultFontColor;
        }
    }
}

void KerzoToggle::Present(bool on) {
    // A missing background skips only the picture; the colours still follow the state.
    if (Image* background = target.Get()) {
        background->sprite = on ? highLightSprite : defaultSprite;
    }
    PresentColors(on);
}

void KerzoToggle::OnPointerClick(PointerEvent&) {
    if (InputGate::IsInteractable() && isEnable) {
        onValueChanged.OnNext(this);
    }
}

} // namespace zorvan::Kerzo

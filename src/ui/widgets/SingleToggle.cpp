/*
 * Turns the taps of one `KerzoToggle` into state changes: `Start` subscribes to the toggle, flips
 * it on each tap and passes the new state on.
 */
#include "ui/widgets/SingleToggle.h"

#include "ui/widgets/KerzoToggle.h"

namespace zorvan::Kerzo {

void SingleToggle::Reflect(TypeBuilder<SingleToggle>& type) {
    type.Field("toggle", &SingleToggle::toggle);
}

void SingleToggle::Awake() {
    if (!toggle) {
        toggle = Ref<KerzoToggle>(GetComponent<KerzoToggle>());
    }
}

void SingleToggle::Start() {
    KerzoToggle* own = toggle.Get();
    if (!own) {
        return;
    }
    Ref<SingleToggle> self(this);
    own->onValueChanged
        .Subscribe([self](KerzoToggle* tapped) {
            if (SingleToggle* single = self.Get(); single && tapped) {
                // Flipped before the report, so a listener that asks `isOn()` gets the same value
                // it was sent.
                tapped->isOn.Set(!tapped->isOn.Value());
                single->onValueChanged.OnNext(tapped->isOn.Value());
            }
        })
        .AddTo(Lifetime());
}

// Reads as off when there is no toggle.
bool SingleToggle::isOn() const {
    return toggle && toggle->isOn.Value();
}

void SingleToggle::isOn(bool value) {
    if (KerzoToggle* own = toggle.Get()) {
        own->isOn.Set(value);
    }
}

} // namespace zorvan::Kerzo

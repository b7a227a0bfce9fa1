/*
 * Tracks registered toggles and switches the others off when one goes on. Toggles join and leave
 * by themselves as they are enabled and disabled. `Toggle::Set` consults the group before letting
 * the last one go off and, once its own flag is set, has it clear the rest.
 */
#include "engine/canvas/ToggleGroup.h"

#include "engine/canvas/Toggle.h"

#include <algorithm>

namespace zorvan {

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff)
        .Method("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles.begin(), toggles.end(), &toggle) == toggles.end()) {
        toggles.push_back(&toggle);
    }
}

void ToggleGroup::Unregister(Toggle& toggle) {
    std::erase(toggles, &toggle);
}

bool ToggleGroup::AnyTogglesOn() const {
    return FirstActiveToggle() != nullptr;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
    for (Toggle* toggle : toggles) {
        if (toggle->IsOn()) {
            return toggle;
        }
    }
    return nullptr;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Listeners may destroy or unregister toggles while this runs, so the second loop works on a
    // copy of references, not on `toggles`.
    std::vector<Ref<Toggle>> others;
    for (Toggle* other : toggles) {
        if (other != &toggle && other->IsOn()) {
            others.emplace_back(other);
        }
    }
    for (const Ref<Toggle>& other : others) {
        if (Toggle* target = other.Get()) {
            target->isOn = false;
            target->ShowGraphic();
            if (notify) {
                target->onValueChanged.Invoke(false);
            }
        }
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // `Toggle::Set` would otherwise refuse to switch off the last toggle; the old setting returns
    // afterwards.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> all(toggles.begin(), toggles.end());
    for (const Ref<Toggle>& toggle : all) {
        if (Toggle* target = toggle.Get()) {
            if (notify) {
                target->SetIsOn(false);
            } else {
                target->SetIsOnWithoutNotify(false);
            }
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::Start() {
    if (!allowSwitchOff && !toggles.empty() && !AnyTogglesOn()) {
        toggles.front()->SetIsOn(true);
    }
}

} // namespace zorvan

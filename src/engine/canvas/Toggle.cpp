/*
 * Keeps an on/off flag, shows it through a mark graphic and agrees changes with the group it is
 * registered in. Taps and the public setters end in `Set`, which may refuse, and otherwise stores
 * the flag, updates the mark, lets the group switch the others off and reports last. `registered`
 * is the group actually joined and can differ from the configured `group`, for example while the
 * toggle is disabled, so leaving goes through it.
 */
#include "engine/canvas/Toggle.h"

#include "engine/canvas/ToggleGroup.h"

namespace zorvan {

void Toggle::Reflect(TypeBuilder<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("group", &Toggle::group)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("onTapped", &Toggle::onTapped)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* wanted = group.Get()) {
        wanted->Register(*this);
        registered = wanted;
        if (isOn) {
            // Joining on enable switches the others off without reports, whereas `SetGroup` has
            // them reported.
            wanted->NotifyToggleOn(*this, false);
        }
    }
}

void Toggle::OnDisable() {
    if (registered) {
        registered->Unregister(*this);
        registered = nullptr;
    }
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (registered) {
        registered->Unregister(*this);
        registered = nullptr;
    }
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (registered) {
        registered->Unregister(*this);
        registered = nullptr;
    }
    group = Ref<ToggleGroup>(newGroup);
    if (newGroup && IsActiveAndEnabled()) {
        newGroup->Register(*this);
        registered = newGroup;
        if (isOn) {
            newGroup->NotifyToggleOn(*this, true);
        }
    }
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value) {
        return;
    }
    // The last toggle on in a group that must keep one cannot go off.
    if (!value && registered && registered->Enabled() && !registered->allowSwitchOff &&
        registered->FirstActiveToggle() == this) {
        bool another = false;
        for (Toggle* other : registered->Toggles()) {
            another = another || (other != this && other->isOn);
        }
        if (!another) {
            return;
        }
    }
    isOn = value;
    ShowGraphic();
    // Listeners of the toggles switched off may destroy this one, so the reference is checked
    // before its own report.
    Ref<Toggle> self(this);
    if (value && registered && registered->Enabled()) {
        registered->NotifyToggleOn(*this, notify);
    }
    if (notify && self) {
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.Get()) {
        mark->SetEnabled(isOn);
    }
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    bool was = isOn;
    Ref<Toggle> self(this);
    SetIsOn(!isOn);
    // A refused switch, or a listener that flipped the toggle back, leaves the flag as it was and
    // counts as no tap.
    if (self && isOn != was) {
        onTapped.Invoke(isOn);
    }
}

} // namespace zorvan

#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/Delegate.h"

namespace zorvan {

class ToggleGroup;

/// An on/off control. A tap flips it before any component after it on the same object hears the click, so their
/// handlers read the new state. `onValueChanged` reports every change, also those made by code.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Shown while the toggle is on (a check mark); optional.
    Ref<Graphic> graphic;
    /// Makes this toggle one of a set where one is on at most (and at least one unless the group allows none).
    Ref<ToggleGroup> group;
    Delegate<bool> onValueChanged;
    /// Reports, after `onValueChanged`, a change that a tap on this toggle made: the toggles that its group switches
    /// off and the changes made by code never reach it.
    Delegate<bool> onTapped;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void SetGroup(ToggleGroup* newGroup);

    void OnPointerClick(PointerEvent& event) override;

    static void Reflect(TypeBuilder<Toggle>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn = false;
    ToggleGroup* registered = nullptr;
};

} // namespace zorvan

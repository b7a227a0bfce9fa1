#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Reflection.h"

#include <vector>

namespace zorvan {

class Toggle;

/// Keeps at most one of its toggles on: switching one on switches the others off. Unless `allowSwitchOff` is set,
/// the one that is on cannot be tapped off, and when the group starts with none on, the first one goes on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    /// The toggles that registered, in the order they did.
    const std::vector<Toggle*>& Toggles() const { return toggles; }
    bool AnyTogglesOn() const;
    /// The first toggle that is on, or null.
    Toggle* FirstActiveToggle() const;
    /// Switches every toggle off; with `notify` each one that changes reports it.
    void SetAllTogglesOff(bool notify = true);

    static void Reflect(TypeBuilder<ToggleGroup>& type);

protected:
    void Start() override;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    /// `toggle` went on: the others go off.
    void NotifyToggleOn(Toggle& toggle, bool notify);

    std::vector<Toggle*> toggles;
};

} // namespace zorvan

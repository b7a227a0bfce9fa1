#pragma once

#include "engine/scene/Component.h"
#include "engine/statemachine/StateMachine.h"

#include <memory>

namespace zorvan {

/// Carries a state machine on an object. It never steps the machine by itself: the owner calls `Step` from its
/// own frame (the battle from its simulated frame). Switching the component off switches the machine off.
class StateMachineRunner : public Component {
public:
    /// Makes a fresh machine from `machineTemplate`, replacing any earlier one (which is switched off first).
    void SetTemplate(std::shared_ptr<const StateMachineTemplate> machineTemplate);
    StateMachine* Machine() const { return machine.get(); }
    void Step();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::unique_ptr<StateMachine> machine;
};

} // namespace zorvan

/*
 * Passes steps and on/off changes from a component to its machine, and does nothing while there is
 * none, as after a null template.
 */
#include "engine/statemachine/StateMachineRunner.h"

namespace zorvan {

void StateMachineRunner::SetTemplate(std::shared_ptr<const StateMachineTemplate> machineTemplate) {
    if (machine) {
        machine->SetEnabled(false);
    }
    machine = machineTemplate ? std::make_unique<StateMachine>(std::move(machineTemplate), &GetObject()) : nullptr;
    // A new machine starts switched on, so under an inactive component it is switched off at once;
    // `OnEnable` switches it on later.
    if (machine && !IsActiveAndEnabled()) {
        machine->SetEnabled(false);
    }
}

void StateMachineRunner::Step() {
    if (machine && IsActiveAndEnabled()) {
        machine->Step();
    }
}

void StateMachineRunner::OnEnable() {
    if (machine) {
        machine->SetEnabled(true);
    }
}

void StateMachineRunner::OnDisable() {
    if (machine) {
        machine->SetEnabled(false);
    }
}

void StateMachineRunner::OnDestroy() {
    if (machine) {
        machine->SetEnabled(false);
    }
}

} // namespace zorvan

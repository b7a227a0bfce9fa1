/*
 * Ties a state machine to its unit for the runner's lifetime and steps it once per simulate call.
 */
#include "battle/enemies/ai/AiRunner.h"

#include "battle/enemies/ai/AiStateAction.h"
#include "battle/units/UnitLogic.h"

namespace zorvan {

AiRunner::AiRunner(std::shared_ptr<const StateMachineTemplate> machineTemplate, UnitLogic& driven)
    : unit(&driven), machine(std::move(machineTemplate)) {
    AiStateAction::Bind(machine, unit);
}

AiRunner::~AiRunner() {
    machine.SetEnabled(false);
    // Bindings are keyed by the machine's address, so the entry must go before the machine does.
    AiStateAction::Bind(machine, nullptr);
}

void AiRunner::Simulate() {
    if (unit->IsDisposed()) {
        Dispose();
        return;
    }
    if (!IsDisposed()) {
        machine.Step();
    }
}

void AiRunner::OnDispose() {
    machine.SetEnabled(false);
}

} // namespace zorvan
